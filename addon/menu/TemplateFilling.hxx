// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>

#include <cstdint>
#include <vector>

/// Replaces the first occurrence of each placeholder in a page template. Occurrences are looked
/// for in the template only, never in values already filled in, so a search term that contains
/// "$(3)" reaches the page as typed.
class TemplateFilling {
public:
    explicit TemplateFilling(const vost::OUString& rTemplate) : m_rTemplate(rTemplate) {}

    bool contains(const vost::OUString& rPlaceHolder) const;
    /// Fills the first `rPlaceHolder` of the template with `rValue`, if there is one.
    void fill(const vost::OUString& rPlaceHolder, const vost::OUString& rValue);
    /// The template with every placeholder filled so far.
    vost::OUString result();

private:
    struct Fill {
        std::int32_t nPos;
        std::int32_t nLength;
        vost::OUString aValue;
    };
    const vost::OUString& m_rTemplate;
    std::vector<Fill> m_aFills;
};
