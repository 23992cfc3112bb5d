// Coil codes and requests shared by the article method tests.
#pragma once

#include "services/article/ArticleCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace coilab::articletest {

// Geometry 2, 0.28 mm copper tubes, 0.10 mm aluminium fins, 20 tubes a row,
// 4 rows, 1000 mm, 2.0 mm fin spacing; circuits and utilized tubes per coil.
inline constexpr std::string_view kWater = "6.28.CU.10.AL.20.04.1000.20.W.X.X.008.080.R 1 1/2\" L";
inline constexpr std::string_view kCondenser = "6.33.CR.10.AL.20.04.1000.20.C.X.X.008.080.R 28/16 L";
inline constexpr std::string_view kEvaporator = "6.28.CU.10.AL.20.04.1000.20.E.X.X.012.080.R 22/16 L";

// `code` with `text` written over it from `position`.
inline std::string With(std::string_view code, std::size_t position, std::string_view text)
{
    std::string s(code);
    s.replace(position, text.size(), text);
    return s;
}

// The first 44 characters of `code` followed by a header text.
inline std::string WithHeader(std::string_view code, std::string_view header)
{
    return std::string(code.substr(0, 44)) + std::string(header);
}

inline PriceRequest Request(std::string_view code, int headerMaterial = 1,
                            std::optional<std::string_view> frame = "LZ150", int qty = 1)
{
    PriceRequest r;
    r.code = code;
    r.headerMaterial = headerMaterial;
    r.frameType = frame;
    r.qty = qty;
    return r;
}

inline ArticleCoilData Parse(std::string_view code, int headerMaterial = 1, std::string_view frame = "LZ150")
{
    std::string message;
    const auto coil = ParseArticleCode(Request(code, headerMaterial, frame), message);
    EXPECT_TRUE(coil) << code << ": " << message;
    return coil.value_or(ArticleCoilData{});
}

}  // namespace coilab::articletest
