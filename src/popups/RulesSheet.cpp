/*
 * Turns plain rules text into typed blocks ready to be laid out. Parse reads the text line by
 * line, trims each line, drops the empty ones and sorts the rest by how they look, then passes the
 * wording through GlueFormulas. That step cuts a line at its spaces and asks Bind, for each pair
 * of neighbours, which kind of space goes back between them. Blocks keep the order of the text,
 * and nothing is remembered between calls.
 */
#include "popups/RulesSheet.h"

#include <sstream>

namespace {

const std::string BULLET = "•";

std::string Trim(const std::string& s) {
    // The carriage return is trimmed too, because getline leaves one at the end of a CRLF line.
    const size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// A title is written in capitals: no small Latin letter and a few capitals.
bool IsTitle(const std::string& line) {
    // Bytes outside ASCII count neither way, so an accented letter, large or small, does not
    // decide the matter.
    int capitals = 0;
    for (unsigned char c : line) {
        if (c >= 'a' && c <= 'z') return false;
        if (c >= 'A' && c <= 'Z') ++capitals;
    }
    return capitals >= 2;
}

bool IsOperator(const std::string& word) {
    return word == "=" || word == "×" || word == "+" || word == "<" || word == ">" || word == "−" || word == "-";
}

// A figure of a formula: a number or card ("65", "2♠", "1K"), or the single letter that names
// an amount ("E", "B"), with any opening quote or bracket ignored.
bool IsFigure(const std::string& word) {
    // The set is matched byte by byte, so the three UTF-8 bytes of “ are skipped one after
    // another: “E is tested as E.
    const size_t at = word.find_first_not_of("\"“(");
    if (at == std::string::npos) return false;
    const auto c = static_cast<unsigned char>(word[at]);
    if (c >= '0' && c <= '9') return true;
    const std::string rest = word.substr(at);
    return rest.size() <= 2 && c >= 'A' && c <= 'Z' && (rest.size() == 1 || rest[1] == ',' || rest[1] == '.');
}

bool EndsAClause(const std::string& word) {
    // Two spaces in a row give an empty word; nothing is bound to what follows it.
    if (word.empty()) return true;
    const char last = word.back();
    return last == ',' || last == ';' || last == '.' || last == ':' || last == ')';
}

// "6 to 1" and "1 ăn 6": the word between two figures of a ratio.
bool IsRatioWord(const std::string& word) { return word == "to" || word == "ăn"; }

// In "6 to 1" the first gap binds because 6 and the looked-ahead 1 are both figures, the second
// because "to" stands before a figure. The clause test comes first, so in "700, = 5" the comma
// still leaves a plain space after it.
bool Bind(const std::string& left, const std::string& right, const std::string& afterRight) {
    if (EndsAClause(left)) return false;
    if (IsOperator(left) || IsOperator(right)) return true;
    if (IsRatioWord(right)) return IsFigure(left) && IsFigure(afterRight);
    return IsRatioWord(left) && IsFigure(right);
}

}  // namespace

std::string RulesSheet::GlueFormulas(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; std::getline(in, w, ' ');) words.push_back(w);
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            const std::string& after = i + 1 < words.size() ? words[i + 1] : std::string();
            out += Bind(words[i - 1], words[i], after) ? NO_BREAK_SPACE : " ";
        }
        out += words[i];
    }
    return out;
}

std::vector<RulesSheet::Block> RulesSheet::Parse(const std::string& rules) {
    std::vector<Block> blocks;
    std::istringstream in(rules);
    for (std::string raw; std::getline(in, raw);) {
        const std::string line = Trim(raw);
        if (line.empty()) continue;
        Block b;
        // The size is in bytes, not characters, so the cut below removes the whole sign; the
        // second Trim then drops the space behind it.
        if (line.compare(0, BULLET.size(), BULLET) == 0) {
            b.kind = Kind::Bullet;
            b.text = GlueFormulas(Trim(line.substr(BULLET.size())));
        } else {
            b.kind = IsTitle(line) ? Kind::Title : Kind::Heading;
            b.text = GlueFormulas(line);
        }
        blocks.push_back(std::move(b));
    }
    return blocks;
}
