#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The facade's functions that need no node: parameters in names ("[3][-1]item"), texts, times and the application.
namespace kavo::RIVO {

std::string SetParams(std::string_view name, const std::vector<int32_t>& values);
/// Raises `FormatError` for a parameter that is no integer.
std::vector<int32_t> GetParams(std::string_view name);
std::string RemoveParams(std::string_view name);

bool IsPad();
std::string GetTimeString(int64_t unix_time);
/// "2023-11-14 10:13 PM".
std::string GetMonthDayTimeTelve(int64_t unix_time);

bool StringContains(std::string_view str, std::string_view pattern);
/// Raises for an empty `old_str`.
std::string StringReplace(std::string_view str, std::string_view old_str, std::string_view new_str);
/// The matches of a regular expression that are not empty.
std::vector<std::string> Matches(std::string_view input_text, std::string_view pattern);
/// The text of hexadecimal code points such as "1f1e8-1f1f3". Raises for anything else.
std::string GetConvertedString(std::string_view input_string);

void LoadMainSceneFinish();
/// Restarts the game.
void Reload();

}  // namespace kavo::RIVO
