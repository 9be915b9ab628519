/*
 * Reads the number at the start of a text, with blanks allowed between its characters and D taken
 * as an exponent letter like E. leadingNumber() does the scan for both isWholeNumber() and
 * numericValue(), rewriting the number in the form std::from_chars takes and telling where it
 * stopped. isWholeNumber() needs that place to be the text's end, while numericValue() ignores
 * what follows.
 */
#include "files/numberrule.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tess {

namespace {

bool isNumberBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Collects the leading number's characters, blanks dropped, into plain ASCII; end is set to
// where the number stops. One pass over the text.
std::string leadingNumber(QStringView text, qsizetype &end)
{
    end = 0;
    std::string out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && isNumberBlank(text[i]))
            ++i;
    };
    skip();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        // A plus is read but not kept, because std::from_chars takes no leading plus.
        if (text[i] == QLatin1Char('-'))
            out += '-';
        ++i;
        skip();
    }
    bool digits = false;
    while (i < n && (isDigit(text[i]) || isNumberBlank(text[i]))) {
        if (isDigit(text[i])) {
            out += char(text[i].unicode());
            digits = true;
        }
        ++i;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        out += '.';
        ++i;
        while (i < n && (isDigit(text[i]) || isNumberBlank(text[i]))) {
            if (isDigit(text[i])) {
                out += char(text[i].unicode());
                digits = true;
            }
            ++i;
        }
    }
    // A sign or a point alone is no number; end is then still 0.
    if (!digits)
        return {};
    // Blanks after the last digit were taken too, so they do not keep a text from being whole.
    end = i;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E')
                  || text[i] == QLatin1Char('d') || text[i] == QLatin1Char('D'))) {
        // The exponent is tried with its own index, so a letter without digits after it is left
        // out: 12em gives 12 and stops at the e, 1 2d3 gives 12e3.
        qsizetype j = i + 1;
        std::string exponent = "e";
        while (j < n && isNumberBlank(text[j]))
            ++j;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            if (text[j] == QLatin1Char('-'))
                exponent += '-';
            ++j;
        }
        bool expDigits = false;
        while (j < n && (isDigit(text[j]) || isNumberBlank(text[j]))) {
            if (isDigit(text[j])) {
                exponent += char(text[j].unicode());
                expDigits = true;
            }
            ++j;
        }
        if (expDigits) {
            out += exponent;
            end = j;
        }
    }
    return out;
}

} // namespace

bool isWholeNumber(QStringView text)
{
    // Whole means the entire text, not an integer: 1.5 passes. Empty text fails although end
    // equals its size.
    qsizetype end = 0;
    return !leadingNumber(text, end).empty() && end == text.size();
}

double numericValue(QStringView text)
{
    qsizetype end = 0;
    const std::string number = leadingNumber(text, end);
    if (number.empty())
        return 0.0;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // std::from_chars leaves value unchanged here, so the result is chosen by hand: 1e999 gives
    // HUGE_VAL, 1e-999 gives 0.
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small to hold: the sign and the exponent's sign decide.
        const bool negative = number.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos;
        if (tiny)
            return 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

QString valueText(QStringView line)
{
    // Only the first equals sign splits, so a = b=c gives b=c; tabs at the ends are kept.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    QStringView value = eq < 0 ? line : line.sliced(eq + 1);
    qsizetype start = 0;
    qsizetype end = value.size();
    while (start < end && value[start] == QLatin1Char(' '))
        ++start;
    while (end > start && value[end - 1] == QLatin1Char(' '))
        --end;
    return value.sliced(start, end - start).toString();
}

} // namespace tess
