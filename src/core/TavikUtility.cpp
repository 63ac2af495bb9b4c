#include "core/TavikUtility.h"

#include "core/MoneyText.h"

std::string TavikUtility::ConvertMoney(int64_t money) {
    // Negatives are never shortened: a loss is always shown to the last gold.
    if (money <= 999) return std::to_string(money);

    float divisor = 1000.0f;
    const char* suffix = "K";
    if (money >= 1000000000) {
        divisor = 1000000000.0f;
        suffix = "T";
    } else if (money >= 1000000) {
        divisor = 1000000.0f;
        suffix = "M";
    }
    // The division is done in single precision and only then widened, so 999,999 reads
    // "1000K": players know these texts, and they must not change with the platform.
    const float quotient = static_cast<float>(money) / divisor;
    const double rounded = MoneyText::RoundHalfEven(static_cast<double>(quotient), 2);
    return MoneyText::ShortestFixed(rounded) + suffix;
}
