// Workbooks made here with the zip library, read back into sheets of text cells; files that
// are not workbooks, and ones that would blow up the grid, end in a clear error.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/devtools/ZipParts.h"
#include "engine/platform/Log.h"
#include "game/DevTools/Excel.h"
#include "game/DevTools/HalcyEditorSheetManager.h"
#include "tests/support/TempFolder.h"

namespace {
using content::devtools::ZipPart;
using content::devtools::ZipParts;

// Builds small workbooks as lists of named XML parts, zips them in memory and checks what the
// reader makes of them, either from a stream or from a file on disk. The failure cases reuse parts
// of the same good workbook, each with one thing missing or replaced, and look for a fragment of
// the error text along with an empty sheet list. A last test covers a separate loader that takes
// MessagePack bytes and accepts only a list at the top level.
const std::string kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Wraps bare row markup in the smallest worksheet the tests need, so each case spells out only its
// rows.
std::string Sheet(const std::string& rows) {
  return "<worksheet xmlns=\"" + kMain + "\"><sheetData>" + rows + "</sheetData></worksheet>";
}

// Sheet "A": shared strings (one in runs), an inline string, whole and fractional numbers,
// a boolean, a cell with no value and a gap; sheet "B": 3 x 2 numbers. "B" is stored
// first in the archive but listed second, so order comes from the workbook; the workbook
// names the relationships namespace "rel", not the usual "r".
std::vector<ZipPart> TwoSheets() {
  // The failure cases pick these parts by index: 0 is sheet B, 1 the workbook, 2 the
  // relationships, 3 the shared strings and 4 sheet A. Reordering them would change what those
  // cases test. The two relationship targets differ on purpose in form: one is relative to xl/,
  // the other starts with a slash and counts from the archive root.
  return {
      {"xl/worksheets/b.xml",
       Sheet(R"(<row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>2</v></c></row>)"
             R"(<row r="2"><c r="A2"><v>3</v></c><c r="B2"><v>4</v></c></row>)"
             R"(<row r="3"><c r="A3"><v>5</v></c><c r="B3"><v>6</v></c></row>)")},
      {"xl/workbook.xml",
       "<workbook xmlns=\"" + kMain +
           "\" xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
           R"(<sheet name="A" sheetId="1" rel:id="rIdA"/><sheet name="B" sheetId="2" rel:id="rIdB"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="rIdA" Target="worksheets/a.xml"/><Relationship Id="rIdB" Target="/xl/worksheets/b.xml"/>)"
       "</Relationships>"},
      {"xl/sharedStrings.xml",
       "<sst xmlns=\"" + kMain + "\"><si><t>name</t></si><si><r><t>Mal</t></r><r><t>ware</t></r></si></sst>"},
      {"xl/worksheets/a.xml",
       Sheet(R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>체력</t></is></c>)"
             R"(<c r="C1" t="b"><v>1</v></c></row>)"
             R"(<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2"><v>40</v></c><c r="C2"><v>2.5</v></c></row>)"
             R"(<row r="4"><c r="A4" s="1"/><c r="C4"><v>0.1</v></c></row>)")},
  };
}

// Reads from memory, so no file or path is involved.
Excel ReadBytes(const std::string& bytes) {
  std::istringstream in(bytes);
  return Excel::Read(in);
}

// Drops the row and column of each cell, so a whole row can be compared with a plain list of
// strings.
std::vector<std::string> Values(const std::vector<Excel::Cell>& cells) {
  std::vector<std::string> out;
  out.reserve(cells.size());
  for (const auto& c : cells) out.push_back(c.value);
  return out;
}

TEST(Excel, ReadsEverySheetInWorkbookOrderAsAFullGridOfTextCells) {
  const Excel excel = ReadBytes(ZipParts(TwoSheets()));
  ASSERT_EQ(excel.error(), "");
  ASSERT_EQ(excel.Sheets().size(), 2u);
  const Excel::Sheet a = excel.Sheets()[0];
  EXPECT_EQ(a.name, "A");
  // Four rows (the third empty) of three columns, row by row.
  ASSERT_EQ(a.cells.size(), 12u);
  // Index 0 of the shared strings gives "name", and the boolean 1 reads as "True".
  EXPECT_EQ(Values(a.GetRowCells(0)), (std::vector<std::string>{"name", "체력", "True"}));
  // Shared string 1 is split into the runs "Mal" and "ware", which must come back joined.
  EXPECT_EQ(Values(a.GetRowCells(1)), (std::vector<std::string>{"Malware", "40", "2.5"}));
  EXPECT_EQ(Values(a.GetRowCells(2)), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Values(a.GetRowCells(3)), (std::vector<std::string>{"", "", "0.1"}));
  // A column has one entry for each of the four rows, so the missing third row still contributes
  // an empty string.
  EXPECT_EQ(Values(a.GetColumnCells(2)), (std::vector<std::string>{"True", "2.5", "", "0.1"}));
  // Cells lie row by row with zero-based positions: with three columns, index 7 is row 2, column
  // 1. Empty cells carry their position too.
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    EXPECT_EQ(a.cells[i].row, static_cast<int>(i / 3));
    EXPECT_EQ(a.cells[i].column, static_cast<int>(i % 3));
  }

  const Excel::Sheet b = excel.GetSheet("B");
  ASSERT_EQ(b.cells.size(), 6u);
  EXPECT_EQ(b.cells.back().value, "6");
  // The arguments are row, then column, both from zero, so (2, 1) is the cell written as B3.
  EXPECT_EQ(b.GetCell(2, 1).value, "6");
  EXPECT_EQ(b.GetCell(2, 1).row, 2);
  EXPECT_EQ(b.GetCell(9, 9).value, "") << "outside the grid: an empty cell";
  EXPECT_TRUE(excel.GetSheet("b").cells.empty()) << "names match exactly";
  EXPECT_TRUE(excel.GetSheet("b").name.empty());
}

TEST(Excel, ReadsAFileByPathAndTryReadTellsSuccess) {
  TempFolder dir;
  const auto path = (dir.path() / "book.xlsx").string();
  // Binary mode keeps the zip bytes free of newline translation, and the temporary stream closes
  // before the file is read.
  std::ofstream(path, std::ios::binary) << ZipParts(TwoSheets());
  Excel excel;
  EXPECT_TRUE(Excel::TryRead(path, excel)) << excel.error();
  EXPECT_EQ(excel.Sheets().size(), 2u);
}

TEST(Excel, WhatIsNotAWorkbookEndsWithNoSheetsAndAClearError) {
  // The capture starts before the first read, so the count below sees the error from each failed
  // path.
  engine::LogCapture log;
  TempFolder dir;
  const auto text = dir.path() / "notes.xlsx";
  std::ofstream(text) << "kind,health\nMalware,40\n";
  const struct {
    std::string what;
    std::string path;
    std::string fragment;
  } cases[] = {
      {"a missing file", (dir.path() / "missing.xlsx").string(), "cannot open the file"},
      {"a text file", text.string(), "not a workbook"},
      {"a folder", dir.path().string(), "not a file"},
  };
  for (const auto& c : cases) {
    Excel excel;
    EXPECT_FALSE(Excel::TryRead(c.path, excel)) << c.what;
    EXPECT_TRUE(excel.Sheets().empty()) << c.what;
    EXPECT_NE(excel.error().find(c.fragment), std::string::npos) << c.what << ": " << excel.error();
    EXPECT_NE(excel.error().find(c.path), std::string::npos) << "the error names the file";
  }
  // One error line for each of the three bad paths. The check stands before the zip cases, so
  // their errors cannot enter the count.
  EXPECT_EQ(log.Count(engine::LogType::Error, "Excel: "), 3);

  // Zips that are no workbook, or damaged ones: each refused whole.
  auto parts = TwoSheets();
  // Each case breaks one thing. The out-of-range string asks for index 7 with no string table in
  // the archive. XFD1048576 is column 16384 of row 1048576, so a full grid would need
  // 17,179,869,184 cells for a single value. A0 is bad because rows in a reference count from 1.
  const struct {
    std::string what;
    std::vector<ZipPart> parts;
    std::string fragment;
  } zips[] = {
      {"no workbook part", {{"word/document.xml", "<document/>"}}, "no xl/workbook.xml"},
      {"a sheet without its part", {parts[1], parts[2]}, "missing its part"},
      {"a shared string out of range",
       {parts[1], parts[2], parts[0], {"xl/worksheets/a.xml", Sheet(R"(<row><c t="s"><v>7</v></c></row>)")}},
       "shared string"},
      {"broken XML", {parts[1], parts[2], parts[0], {"xl/worksheets/a.xml", "<worksheet><sheetData>"}}, "not well-formed"},
      {"a cell far past its data",
       {parts[1], parts[2], parts[0], {"xl/worksheets/a.xml", Sheet(R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)")}},
       "more than"},
      {"a bad reference", {parts[1], parts[2], parts[0], {"xl/worksheets/a.xml", Sheet(R"(<row><c r="A0"><v>1</v></c></row>)")}},
       "bad cell reference"},
  };
  for (const auto& z : zips) {
    const Excel excel = ReadBytes(ZipParts(z.parts));
    EXPECT_TRUE(excel.Sheets().empty()) << z.what;
    EXPECT_NE(excel.error().find(z.fragment), std::string::npos) << z.what << ": " << excel.error();
  }
}

TEST(EditorSheet, ReadsBackTheStoredListAndRefusesOtherBytes) {
  // The first element becomes a JSON object because it consists of name and value pairs; the outer
  // braces mix kinds and so become an array of three.
  const nlohmann::json stored = {{{"name", "Spawner"}, {"x", 4}}, "note", 3};
  const auto list = HalcyEditorSheetManager::LoadBytes(nlohmann::json::to_msgpack(stored));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["name"], "Spawner");
  EXPECT_EQ(list[2], 3);
  // MessagePack never uses the byte 0xc1, so decoding itself fails with the library's exception.
  // The map below decodes well and is refused for its shape, hence the different exception type.
  EXPECT_THROW(HalcyEditorSheetManager::LoadBytes({0xc1}), nlohmann::json::exception) << "not MessagePack";
  EXPECT_THROW(HalcyEditorSheetManager::LoadBytes(nlohmann::json::to_msgpack(nlohmann::json{{"a", 1}})),
               std::runtime_error)
      << "a map, not a list";
}

}  // namespace
