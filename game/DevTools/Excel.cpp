/*
 * Unpacks a zipped workbook with libzip, parses its XML parts with pugixml and builds dense grids
 * of text. The Read overloads collect all bytes first and pass them to FromBytes, which reads the
 * workbook part, the relationships and the shared strings before the sheets, because sheets are
 * located through the relationships and their cells point into the strings. Helpers report trouble
 * by throwing; FromBytes catches it and turns it into the error text, so a workbook is read whole
 * or not at all.
 */
#include "game/DevTools/Excel.h"

#include <zip.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/platform/Log.h"

namespace {

// A workbook's parts are small; a part claiming more is a damaged or hostile file.
constexpr zip_uint64_t kMaxPartBytes = 256ull * 1024 * 1024;

struct ArchiveCloser {
  // Closes the archive without writing anything back and releases the source it owns.
  void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The archive reads from `bytes` in place, since the 0 tells libzip not to free the buffer. The
// string must therefore outlive the returned archive.
Archive OpenArchive(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error("cannot read the bytes: " + why);
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (archive == nullptr) {
    // The archive takes over the source only when opening succeeds, so it is freed here and must
    // not be freed after a success. The message is copied before zip_error_fini releases it.
    zip_source_free(source);
    const std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error("not a workbook (" + why + ")");
  }
  zip_error_fini(&error);
  return Archive(archive);
}

// A part's bytes, or nothing when the archive has no such part.
bool ReadPart(zip_t* archive, const std::string& name, std::string& out) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(archive, name.c_str(), 0, &st) != 0) return false;
  // The declared size is checked before memory of that size is allocated below.
  if ((st.valid & ZIP_STAT_SIZE) == 0 || st.size > kMaxPartBytes)
    throw std::runtime_error(fmt::format("the part {} is too large to read", name));
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, name.c_str(), 0), zip_fclose);
  if (!file) throw std::runtime_error(fmt::format("cannot open the part {}: {}", name, zip_strerror(archive)));
  out.assign(static_cast<std::size_t>(st.size), '\0');
  zip_uint64_t done = 0;
  while (done < st.size) {
    const zip_int64_t n = zip_fread(file.get(), out.data() + done, st.size - done);
    // A read may deliver less than was asked for, hence the loop. Zero before the declared size is
    // reached means the data ended early. An empty part skips the loop and succeeds.
    if (n <= 0) throw std::runtime_error(fmt::format("the part {} is damaged", name));
    done += static_cast<zip_uint64_t>(n);
  }
  return true;
}

pugi::xml_document ParseXml(const std::string& text, const std::string& part) {
  pugi::xml_document doc;
  // pugixml parses its own copy, so the caller may reuse `text` for the next part while the
  // document is still in use.
  const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
  if (!r) throw std::runtime_error(fmt::format("the part {} is not well-formed XML ({})", part, r.description()));
  return doc;
}

// The text of a string item: its own <t>, or the runs' <t> joined; phonetic hints left out.
std::string ItemText(const pugi::xml_node& item) {
  std::string text;
  for (const pugi::xml_node& child : item.children()) {
    const std::string name = child.name();
    if (name == "t") text += child.text().get();
    else if (name == "r") text += child.child("t").text().get();
  }
  return text;
}

// "B3" as row 2, column 1; false for anything that is not a cell reference in range.
bool ParseReference(const std::string& ref, int& row, int& column) {
  std::size_t i = 0;
  // Letters count in base 26 without a zero: "AA" is 1 * 26 + 1 = 27, so column 26, and "XFD"
  // reaches the limit of 16384. A fourth letter is left over for the number parser, which rejects
  // it. The outputs are untouched on failure.
  long long col = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && i < 3) col = col * 26 + (ref[i++] - 'A' + 1);
  if (i == 0 || col > 16384) return false;
  long long r = 0;
  const auto [p, ec] = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
  if (ec != std::errc() || p != ref.data() + ref.size() || r < 1 || r > 1048576) return false;
  row = static_cast<int>(r - 1);
  column = static_cast<int>(col - 1);
  return true;
}

// A stored number as text, in its shortest form that reads back the same ("3", "2.5").
std::string NumberText(const std::string& raw) {
  double v = 0;
  const auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
  // Text that is not entirely a finite number is passed through as stored; "2.50" becomes "2.5".
  if (ec != std::errc() || p != raw.data() + raw.size() || !std::isfinite(v)) return raw;
  return fmt::format("{}", v);
}

std::string CellText(const pugi::xml_node& c, const std::vector<std::string>& shared) {
  const std::string type = c.attribute("t").value();
  // Inline text sits under <is> rather than <v>, so it is handled before the value is read.
  if (type == "inlineStr") return ItemText(c.child("is"));
  std::string raw = c.child("v").text().get();
  if (type == "s") {
    std::size_t index = 0;
    const auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), index);
    // The value is a position from 0 in the shared strings: with three strings, "2" is the last
    // valid one and "3" throws.
    if (ec != std::errc() || p != raw.data() + raw.size() || index >= shared.size())
      throw std::runtime_error(fmt::format("the cell {} names a shared string that does not exist",
                                           c.attribute("r").value()));
    return shared[index];
  }
  if (type == "b") return raw == "1" ? "True" : "False";
  if (type == "str" || type == "e") return raw;
  return raw.empty() ? raw : NumberText(raw);
}

// A sheet's relationship id, whatever prefix the workbook gave the relationships namespace.
std::string RelationshipId(const pugi::xml_node& sheet) {
  for (const pugi::xml_attribute& a : sheet.attributes()) {
    const std::string name = a.name();
    // The colon keeps the sheet's own "sheetId" attribute from matching.
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ":id") == 0) return a.value();
  }
  return {};
}

// The folder-relative target of a relationship, as a part name inside the archive.
std::string PartName(const std::string& target) {
  if (!target.empty() && target.front() == '/') return target.substr(1);
  // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", while "/xl/worksheets/sheet1.xml"
  // counts from the archive's root and only loses its slash.
  return "xl/" + target;
}

Excel::Sheet ReadSheet(const std::string& name, const std::string& xml, const std::string& part,
                       const std::vector<std::string>& shared) {
  const pugi::xml_document doc = ParseXml(xml, part);
  // Values are kept sparse at first, so that the grid's size can be checked before the grid is
  // allocated.
  std::map<std::pair<int, int>, std::string> values;
  int rows = 0;
  int columns = 0;
  int nextRow = 0;
  for (const pugi::xml_node& r : doc.child("worksheet").child("sheetData").children("row")) {
    // A row without a number follows the previous one: after row 5, index 4, it gets index 5.
    // Cells without a reference follow on in the same way.
    int rowIndex = nextRow;
    if (const pugi::xml_attribute a = r.attribute("r")) {
      const long long n = a.as_llong(0);
      if (n < 1 || n > 1048576) throw std::runtime_error(fmt::format("sheet {} has a bad row number", name));
      rowIndex = static_cast<int>(n - 1);
    }
    nextRow = rowIndex + 1;
    int nextColumn = 0;
    for (const pugi::xml_node& c : r.children("c")) {
      int row = rowIndex;
      int column = nextColumn;
      if (const pugi::xml_attribute a = c.attribute("r"); a && !ParseReference(a.value(), row, column))
        throw std::runtime_error(fmt::format("sheet {} has a bad cell reference '{}'", name, a.value()));
      nextColumn = column + 1;
      std::string text = CellText(c, shared);
      // An empty cell moves the position on but does not widen the grid, so formatting beyond the
      // data costs nothing.
      if (text.empty()) continue;
      rows = std::max(rows, row + 1);
      columns = std::max(columns, column + 1);
      values[{row, column}] = std::move(text);
    }
  }
  // Multiplied as long long: values in A1 and XFD1048576 alone span over 17 billion cells, too
  // many for an int.
  if (static_cast<long long>(rows) * columns > Excel::kMaxSheetCells)
    throw std::runtime_error(
        fmt::format("sheet {} spans {} x {} cells, more than {} this reader holds", name, rows, columns,
                    Excel::kMaxSheetCells));
  Excel::Sheet sheet;
  sheet.name = name;
  sheet.cells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      auto it = values.find({row, column});
      // Values in A1 and C2 give 2 x 3 = 6 cells, four of them empty. Each place is visited once,
      // so its text can be moved out.
      sheet.cells.push_back({row, column, it == values.end() ? std::string() : std::move(it->second)});
    }
  return sheet;
}

}  // namespace

Excel Excel::FromBytes(const std::string& bytes, const std::string& name) {
  Excel excel;
  excel._name = name;
  try {
    const Archive archive = OpenArchive(bytes);
    std::string text;
    if (!ReadPart(archive.get(), "xl/workbook.xml", text))
      throw std::runtime_error("not a workbook (it has no xl/workbook.xml)");
    const pugi::xml_document workbook = ParseXml(text, "xl/workbook.xml");

    std::map<std::string, std::string> targets;
    if (ReadPart(archive.get(), "xl/_rels/workbook.xml.rels", text)) {
      const pugi::xml_document rels = ParseXml(text, "xl/_rels/workbook.xml.rels");
      for (const pugi::xml_node& r : rels.child("Relationships").children("Relationship"))
        targets[r.attribute("Id").value()] = PartName(r.attribute("Target").value());
    }
    std::vector<std::string> shared;
    // This part may be absent, for example in a workbook of numbers only; a cell that then refers
    // to a shared string throws.
    if (ReadPart(archive.get(), "xl/sharedStrings.xml", text)) {
      const pugi::xml_document strings = ParseXml(text, "xl/sharedStrings.xml");
      for (const pugi::xml_node& si : strings.child("sst").children("si")) shared.push_back(ItemText(si));
    }
    for (const pugi::xml_node& s : workbook.child("workbook").child("sheets").children("sheet")) {
      const std::string sheetName = s.attribute("name").value();
      const auto target = targets.find(RelationshipId(s));
      if (target == targets.end())
        throw std::runtime_error(fmt::format("the sheet {} has no part in the workbook", sheetName));
      if (!ReadPart(archive.get(), target->second, text))
        throw std::runtime_error(fmt::format("the sheet {} is missing its part {}", sheetName, target->second));
      excel._sheets.push_back(ReadSheet(sheetName, text, target->second, shared));
    }
  } catch (const std::exception& e) {
    // Sheets read before the failure are dropped as well.
    excel._sheets.clear();
    excel._error = name.empty() ? e.what() : fmt::format("{}: {}", name, e.what());
    engine::Log::Error(fmt::format("Excel: {}", excel._error));
  }
  return excel;
}

Excel Excel::Read(const std::string& path) {
  // A folder or a device is refused before reading: a pipe would never end.
  std::error_code ec;
  // Needed only to choose the message: a folder is "not a file", a missing path "cannot open the
  // file".
  const bool exists = std::filesystem::exists(path, ec);
  const bool regular = std::filesystem::is_regular_file(path, ec);
  std::ifstream in;
  if (regular) in.open(path, std::ios::binary);
  if (!regular || !in) {
    Excel excel;
    excel._name = path;
    excel._error = fmt::format("{}: {}", path, exists && !regular ? "not a file" : "cannot open the file");
    engine::Log::Error(fmt::format("Excel: {}", excel._error));
    return excel;
  }
  std::stringstream bytes;
  bytes << in.rdbuf();
  return FromBytes(bytes.str(), path);
}

Excel Excel::Read(std::istream& stream) {
  std::stringstream bytes;
  bytes << stream.rdbuf();
  return FromBytes(bytes.str(), {});
}

bool Excel::TryRead(const std::string& path, Excel& out) {
  // `out` is replaced even on failure and then carries the reason in error().
  out = Read(path);
  return out._error.empty();
}

Excel::Sheet Excel::GetSheet(const std::string& name) const {
  for (const Sheet& s : _sheets)
    if (s.name == name) return s;
  return {};
}

Excel::Cell Excel::Sheet::GetCell(int row, int column) const {
  for (const Cell& c : cells)
    if (c.row == row && c.column == column) return c;
  // The empty cell says row 0, column 0, not the place asked for.
  return {};
}

std::vector<Excel::Cell> Excel::Sheet::GetRowCells(int row) const {
  std::vector<Cell> out;
  // The grid is stored row by row, so a plain scan already yields column order; a row outside the
  // grid gives an empty list.
  for (const Cell& c : cells)
    if (c.row == row) out.push_back(c);
  return out;
}

std::vector<Excel::Cell> Excel::Sheet::GetColumnCells(int column) const {
  std::vector<Cell> out;
  for (const Cell& c : cells)
    if (c.column == column) out.push_back(c);
  return out;
}
