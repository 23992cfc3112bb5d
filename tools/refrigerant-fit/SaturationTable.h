// One saturated-property table: a CSV file "NN_NAME.csv" (NN = refrigerant
// number) with a header line of column names and one row per temperature;
// an empty cell is no value. Numbers are read locale-independently.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace refit {

class Table {
public:
    // The table of a refrigerant number in `folder`; nullopt when there is
    // none. Throws std::runtime_error on a cell that is no number.
    static std::optional<Table> Load(const std::filesystem::path& folder, int number);

    std::size_t Rows() const { return rows_; }

    // The column's value in row i; NaN for an empty cell or a missing column.
    double At(const std::string& column, std::size_t i) const;

    bool HasValues(const std::string& column) const;

    // The row of a whole-degree temperature (column T_C), if the table has it.
    std::optional<std::size_t> RowOf(double tC) const;

private:
    explicit Table(const std::filesystem::path& file);

    std::map<std::string, std::vector<double>> columns_;
    std::size_t rows_ = 0;
};

}  // namespace refit
