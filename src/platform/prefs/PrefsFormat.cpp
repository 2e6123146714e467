/*
 * Turns the bytes of a preferences file into values and back, without touching the disk or keeping
 * state between calls. parse() checks in a fixed order: JSON syntax, header members, the shape of
 * "values", the checksum, then each value against the schema. The first problem ends the reading,
 * and a result with a problem carries no values. serialize() builds its text by hand because
 * checksumProblem() compares raw bytes, so both depend on the same layout constants.
 */
#include "platform/prefs/PrefsFormat.h"

#include "platform/prefs/Checksum.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <limits>

namespace platform::prefs_format {

namespace {

using nlohmann::json;

constexpr std::string_view kFormat = "jeep-preferences";
constexpr int64_t kVersion = 1;
// The exact bytes between the values and the checksum digits. serialize() writes them and
// checksumProblem() searches for them, so changing even a space here turns files already saved
// into ones with "a misplaced checksum".
constexpr std::string_view kChecksumLead = ",\n  \"checksum\": \"crc32:";
constexpr std::string_view kChecksumEnd = "\"\n}\n";
constexpr size_t kChecksumDigits = 8;

std::string preview(const json& value) {
  // dump() recurses, and a hostile file can nest deeper than the stack goes.
  if (value.is_array()) return "[...]";
  if (value.is_object()) return "{...}";
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 40) + "...";
  return text;
}

std::string jsonString(std::string_view key) {
  return json(key).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Why `value` is not a 32-bit integer, or nothing when it is (then `out` holds it).
std::optional<std::string> whyNotInt32(const json& value, int32_t& out) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  if (value.is_number_unsigned()) {
    // Unsigned numbers are tested first because is_number_integer() is true for them as well, and
    // reading a huge one as int64_t would wrap: 18446744073709551615 would become -1 and pass.
    uint64_t u = value.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) return "out of the 32-bit range";
    out = static_cast<int32_t>(u);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    int64_t i = value.get<int64_t>();
    if (i < lo || i > hi) return "out of the 32-bit range";
    out = static_cast<int32_t>(i);
    return std::nullopt;
  }
  // The JSON type decides, not the amount: 750.0 is a float and is refused too.
  if (value.is_number_float()) return "not a whole number";
  return std::string("a ") + value.type_name() + ", not a number";
}

std::string rangeText(ValueRange range) {
  return std::to_string(range.lowest) + ".." + std::to_string(range.highest);
}

// Lower case and padded with zeros, so 0x1a2b gives "00001a2b". The fixed width lets
// checksumProblem() cut out exactly kChecksumDigits characters and compare them as text.
std::string hex8(uint32_t value) {
  char text[kChecksumDigits + 1];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

// The problem with the header members, or empty when format, version and members are ours.
std::string headerProblem(const json& doc) {
  auto format = doc.find("format");
  if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat)
    return "not a preferences file (format is not \"" + std::string(kFormat) + "\")";
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer()) return "no version number";
  // JSON readers keep non-negative integers as unsigned, so signed here means negative.
  if (version->is_number_unsigned() && version->get<uint64_t>() > static_cast<uint64_t>(kVersion))
    return "version " + preview(*version) + " is newer than this game knows (" +
           std::to_string(kVersion) + ")";
  // Zero and negative numbers end here. The sign is tested first, since -1 read as uint64_t would
  // be a huge positive number.
  if (!version->is_number_unsigned() || version->get<uint64_t>() < 1)
    return "unknown version " + preview(*version);
  for (const auto& [name, value] : doc.items()) {
    // Nothing else was ever written: another member is a damaged name.
    if (name != "format" && name != "version" && name != "values" && name != "checksum")
      return "unknown member " + jsonString(name);
  }
  return {};
}

// The problem with the checksum, or empty when it matches every byte before it.
std::string checksumProblem(std::string_view text, const json& checksum) {
  // The last occurrence is the one wanted, as the checksum closes the file.
  const size_t lead = text.rfind(kChecksumLead);
  if (!checksum.is_string() || lead == std::string_view::npos) return "a misplaced checksum";
  // substr() returns fewer characters near the end of the text; adding digits.size() below, not
  // kChecksumDigits, keeps the next start within the text, where a start past the end would throw.
  const std::string_view digits = text.substr(lead + kChecksumLead.size(), kChecksumDigits);
  if (text.substr(lead + kChecksumLead.size() + digits.size()) != kChecksumEnd ||
      checksum.get<std::string>() != "crc32:" + std::string(digits))
    return "a misplaced checksum";
  // The sum covers everything up to the closing brace of "values", the same bytes serialize() had
  // built when it took its sum.
  if (hex8(files::crc32(text.substr(0, lead))) != digits)
    return "the checksum does not match the contents";
  return {};
}

// Reads the values into `result`, or sets its problem.
void readValues(const json& values, const PrefsSchema& schema, Parsed& result) {
  // Checked before the loop, so an oversized file costs no work per key.
  if (values.size() > kMaxKeys) {
    result.problem =
        "holds " + std::to_string(values.size()) + " keys, more than " + std::to_string(kMaxKeys);
    return;
  }
  for (const auto& [key, value] : values.items()) {
    int32_t number = 0;
    const auto known = schema.find(key);
    const std::optional<std::string> why = whyNotInt32(value, number);
    // A bad value under a schema key condemns the whole file, while one under an unknown key loses
    // only that key. Values stored before such a return are cleared by parse().
    if (known != schema.end()) {
      const ValueRange range = known->second;
      if (why) {
        result.problem = jsonString(key) + " is " + preview(value) + ", not a 32-bit integer";
      } else if (!range.holds(number)) {
        result.problem = jsonString(key) + " = " + std::to_string(number) +
                         " is out of its range " + rangeText(range);
      }
      if (!result.problem.empty()) return;
    } else if (why) {
      result.rejected.push_back("key " + jsonString(key) + " = " + preview(value) +
                                " is not a 32-bit integer (" + *why + "); skipped");
      continue;
    }
    // The object's keys come in order, so each one goes at the end.
    result.values.emplace_hint(result.values.end(), key, number);
  }
}

}  // namespace

Parsed parse(std::string_view text, const PrefsSchema& schema) {
  Parsed result;
  // The last argument turns exceptions off: bad JSON comes back as a discarded value.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    result.problem = text.empty() ? "empty file" : "not valid JSON, perhaps cut short";
  } else if (!doc.is_object()) {
    result.problem = "not a JSON object";
  } else if (result.problem = headerProblem(doc); result.problem.empty()) {
    const auto values = doc.find("values");
    const auto checksum = doc.find("checksum");
    if (values == doc.end() || !values->is_object()) {
      result.problem = "\"values\" is not an object";
    } else if (checksum != doc.end()) {
      // The checksum is tested before the values are read, so damage that leaves a number within
      // its range, 750 turned into 150 for instance, is still noticed.
      result.problem = checksumProblem(text, *checksum);
    }
    if (result.problem.empty()) readValues(*values, schema, result);
  }
  if (!result.problem.empty()) {
    result.values.clear();
    result.rejected.clear();
  }
  return result;
}

// The map's order fixes the order of the keys, so equal values give equal bytes. `values` itself
// is not changed when a number has to be clamped.
std::optional<std::string> serialize(const Values& values, const PrefsSchema& schema,
                                     std::vector<std::string>& adjusted, std::string& error) {
  std::string text = "{\n  \"format\": \"";
  text += kFormat;
  text += "\",\n  \"version\": " + std::to_string(kVersion) + ",\n  \"values\": {";
  const char* separator = "\n    ";
  for (const auto& [key, value] : values) {
    int32_t written = value;
    const auto known = schema.find(key);
    if (known != schema.end() && !known->second.holds(value)) {
      // With a range of 0..100, a value of 130 is written as 100, and the caller gets a line to
      // log.
      written = known->second.clamp(value);
      adjusted.push_back(jsonString(key) + " = " + std::to_string(value) + " is out of its range " +
                         rangeText(known->second) + "; saved as " + std::to_string(written));
    }
    text += separator;
    text += jsonString(key);
    text += ": ";
    text += std::to_string(written);
    separator = ",\n    ";
  }
  // The separator begins with a comma only after a value was written, so an empty map gives
  // "values": {} on one line.
  text += *separator == ',' ? "\n  }" : "}";
  // Taken before the lead is appended; a later sum would include bytes that checksumProblem()
  // leaves out.
  const uint32_t sum = files::crc32(text);
  text += kChecksumLead;
  text += hex8(sum);
  text += kChecksumEnd;
  // Measured with the checksum included, because PrefsStore passes the same limit when it reads
  // the file back.
  if (text.size() > kMaxFileBytes) {
    error = "the preferences would take " + std::to_string(text.size()) + " bytes, more than " +
            std::to_string(kMaxFileBytes);
    return std::nullopt;
  }
  return text;
}

}  // namespace platform::prefs_format
