#pragma once
// A spreadsheet workbook (.xlsx) read into sheets of text cells, for developer tools that
// take their data from a designer's workbook. Every sheet is a full grid from the first row
// and column to the last used ones; a cell without a value holds empty text.
#include <istream>
#include <string>
#include <vector>

class Excel {
 public:
  struct Cell {
    int row = 0;     // from 0
    int column = 0;  // from 0
    std::string value;
  };
  struct Sheet {
    std::string name;
    std::vector<Cell> cells;  // row by row, each row column by column

    // The cell at a place, or an empty cell.
    Cell GetCell(int row, int column) const;
    std::vector<Cell> GetRowCells(int row) const;        // in column order
    std::vector<Cell> GetColumnCells(int column) const;  // in row order
  };

  // The largest grid one sheet may span; a workbook naming a cell far beyond its data
  // would otherwise ask for billions of empty cells.
  static constexpr long long kMaxSheetCells = 4'000'000;

  // A failure is logged as an error and leaves no sheets and the reason in error().
  static Excel Read(const std::string& path);
  // Reads the stream to its end; the stream stays its owner's.
  static Excel Read(std::istream& stream);
  // True when the workbook was read without an error.
  static bool TryRead(const std::string& path, Excel& out);

  const std::vector<Sheet>& Sheets() const { return _sheets; }
  const std::string& error() const { return _error; }
  // The first sheet of exactly that name, or an empty sheet.
  Sheet GetSheet(const std::string& name) const;

 private:
  static Excel FromBytes(const std::string& bytes, const std::string& name);

  std::vector<Sheet> _sheets;
  std::string _error;
  std::string _name;
};
