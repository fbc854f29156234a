#include "shell/fir_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/log.h"
#include "services/bridge_class.h"
#include "services/game_state.h"

namespace {

// Every byte of this text makes an order invalid, each byte on its own (so the three multi-byte
// characters reject each of their bytes).
constexpr const char* kRejected = " \xE2\x88\x92!@#$%^&*()+=-[\xE2\x80\x98;/.{}|:\xE2\x80\x9D<>?`~]";

// A whole number read from the start of the text, as an order entry is read: leading white space
// skipped, trailing text ignored; none when no digits start it or the value does not fit.
std::optional<int> Read_Int(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc()) return std::nullopt;
    return value;
}

// A decimal number read from the start of the text, as a delay is read: leading white space
// skipped, trailing text ignored; none when no decimal number starts it, when it does not fit a
// float, or when it is written in another base ("0x10" is no decimal 0 followed by text).
std::optional<float> Read_Decimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::string_view number = text.substr(i);
    if (number.starts_with('+') && number.size() > 1 &&
        (std::isdigit(static_cast<unsigned char>(number[1])) || number[1] == '.'))
        number.remove_prefix(1);
    std::string_view digits = number.starts_with('-') ? number.substr(1) : number;
    if (digits.starts_with("0x") || digits.starts_with("0X")) return std::nullopt;
    float value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// How many levels the lists may name: Total_Level, kept inside the arrays it indexes.
int Level_Count() { return std::clamp(Total_Level, 0, std::min(kLevelArraySize, FIR_CONFIG::kEntries) - 1); }

void Log_Order_Fallback(const char* why) {
    engine::log("remote configuration: %s; levels 1..%d in order, all shown", why, Level_Count());
}

}  // namespace

FIR_CONFIG* FIR_CONFIG::create() { return engine::autoreleased(new FIR_CONFIG()); }

void FIR_CONFIG::Firebase_Init() {
    Rejected_Chars = kRejected;
    Order_Text = BridgeClass::Show_Level_No(0);
    Flag_Text = BridgeClass::Show_Level_No(2);
    Read_Delay(3, Full_AD_Delay, "interstitial delay");
    Read_Delay(4, Banner_AD_Delay, "banner delay");
    Split_Hide_Show_Lvl();

    // Either the order passed every check or the defaults replaced it: both convert.
    Split_Value_Call();
    const int levels = Level_Count();
    Total_Show_Lvl = 0;
    for (int i = 1; i <= levels; ++i) {
        Level_Seq[i] = Read_Int(Order_Item[i]).value_or(0);
        if (Flag_Item[i] == "true") Show_Lvl_Thumb[++Total_Show_Lvl] = Level_Seq[i];
    }
}

void FIR_CONFIG::Read_Delay(int key, float& delay, const char* what) {
    const std::string text = BridgeClass::Show_Level_No(key);
    if (text.empty()) return;
    const std::optional<float> value = Read_Decimal(text);
    if (!value) {
        engine::log("remote configuration: the %s is not a usable number; it stays %g s", what,
                    static_cast<double>(delay));
        return;
    }
    delay = *value;
}

void FIR_CONFIG::Split_Hide_Show_Lvl() {
    int entry = 1;
    for (const char c : Flag_Text) {
        if (c == ',') {
            if (entry < kEntries)
                ++entry;
            else
                break;  // nothing after the last stored entry is kept
        } else if (entry < kEntries) {
            Flag_Item[entry] += c;
        }
    }
}

bool FIR_CONFIG::Split_Value_Call() {
    // Characters: any rejected byte or letter gives the defaults at once. Every entry is
    // remembered for the duplicate check; only those that fit the array are stored.
    const std::string text = Order_Text;
    std::vector<std::string_view> entries(1, std::string_view());
    size_t entryStart = 0;
    Char_Rejected = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto b = static_cast<unsigned char>(c);
        Char_Rejected = Rejected_Chars.find(c) != std::string::npos || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
        if (Char_Rejected) {
            Log_Order_Fallback("the level order holds a letter or a character it may not hold");
            Default_Value_Show();
            return false;
        }
        if (c == ',') {
            entries.back() = std::string_view(text).substr(entryStart, i - entryStart);
            entries.emplace_back();
            entryStart = i + 1;
        } else if (entries.size() < static_cast<size_t>(kEntries)) {
            Order_Item[entries.size()] += c;
        }
    }
    entries.back() = std::string_view(text).substr(std::min(entryStart, text.size()));

    // Duplicates, compared as text. An entry is checked against the copies made so far and the
    // still-empty copies after it, so an empty entry other than the last is a duplicate too.
    const size_t n = entries.size();
    std::unordered_set<std::string_view> seen;
    for (size_t k = 1; k <= n; ++k) {
        const std::string_view entry = entries[k - 1];
        if (!seen.insert(entry).second || (entry.empty() && k < n)) {
            Log_Order_Fallback("the level order names an entry twice or leaves one empty");
            Default_Value_Show();
            return false;
        }
        if (k < static_cast<size_t>(kEntries)) Order_Copy[k] = std::string(entry);
    }

    // The entries that name levels: whole numbers 1..Total_Level. Later entries are not read.
    for (int i = 1; i <= Level_Count(); ++i) {
        const std::optional<int> level = Read_Int(Order_Item[i]);
        if (!level) {
            Log_Order_Fallback("the level order is missing a level or holds one that is not a number");
            Default_Value_Show();
            return false;
        }
        if (*level > Total_Level || *level < 1) {
            Log_Order_Fallback("the level order names a level that does not exist");
            Default_Value_Show();
            return false;
        }
    }
    return true;
}

void FIR_CONFIG::Default_Value_Show() {
    if (Defaults_Used) return;
    Defaults_Used = true;
    const int levels = Level_Count();
    for (int i = 1; i <= levels; ++i) {
        Order_Item[i] = std::to_string(i);
        Show_Lvl_Thumb[i] = i;
        Flag_Item[i] = "true";
    }
    Order_Text.clear();
    Total_Show_Lvl = levels;
}
