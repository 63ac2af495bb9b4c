#include "core/MoneyText.h"

#include <cmath>

#include "engine/FloatChars.h"

namespace {

// Beyond this the scaled value has no fraction left to round.
constexpr double ROUND_LIMIT = 1e16;

}  // namespace

std::string MoneyText::GiftMoney(int32_t gold) {
    // The quotient is taken in single precision on purpose: that is what the popup has
    // always shown (10,001 gives 10.001, not 10.0010004).
    if (gold >= 10001 && gold <= 999999) return FloatText(static_cast<float>(gold) / 1000.0f) + " K";
    if (gold >= 1000001) return FloatText(static_cast<float>(gold) / 1000000.0f) + " M";
    return std::to_string(gold);
}

std::string MoneyText::GetMoneyFloat(int64_t gold) {
    if (gold <= 999) return std::to_string(gold);
    if (gold <= 999999) return std::to_string(gold / 1000) + "K";
    return std::to_string(gold / 1000000) + "M";
}

std::string MoneyText::FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string text = engine::FloatChars::General(value, 7);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string MoneyText::ShortestFixed(double value) { return engine::FloatChars::ShortestFixed(value); }

double MoneyText::RoundHalfEven(double value, int digits) {
    if (!std::isfinite(value) || std::fabs(value) >= ROUND_LIMIT || digits < 0 || digits > 15) return value;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // Written out rather than left to rint(), so a changed floating-point rounding mode
    // elsewhere in the process cannot change what a seat shows.
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole / scale;
}
