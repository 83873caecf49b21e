#pragma once
// Gives a section a body, or takes its body away, for the length of a test and
// puts back what it had.
#include "codec/SectionTable.h"

#include <optional>

namespace testsupport {

class ScopedSectionBody {
public:
    explicit ScopedSectionBody(codec::SectionBody body)
        : code_(body.code)
        , old_(codec::RegisterSectionBody(std::move(body)))
    {
    }
    ~ScopedSectionBody()
    {
        if (old_)
            codec::RegisterSectionBody(std::move(*old_));
        else
            codec::RemoveSectionBody(code_);
    }
    ScopedSectionBody(const ScopedSectionBody &) = delete;
    ScopedSectionBody &operator=(const ScopedSectionBody &) = delete;

private:
    int code_;
    std::optional<codec::SectionBody> old_;
};

// Takes a section's body away for the length of a test and puts it back.
class ScopedSectionWithoutBody {
public:
    explicit ScopedSectionWithoutBody(int code)
        : old_(codec::RemoveSectionBody(code))
    {
    }
    ~ScopedSectionWithoutBody()
    {
        if (old_)
            codec::RegisterSectionBody(std::move(*old_));
    }
    ScopedSectionWithoutBody(const ScopedSectionWithoutBody &) = delete;
    ScopedSectionWithoutBody &operator=(const ScopedSectionWithoutBody &) = delete;

private:
    std::optional<codec::SectionBody> old_;
};

} // namespace testsupport
