#pragma once
// The outcome of an operation that can fail and say why: a value, or an error with a
// code and a message. Code is the operation's own enum, whose zero value means "no
// error", or a plain int. Nothing here throws; value() on a failure is a caller's bug.
#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace platform {

template <class Code = int>
struct Error {
    Code code{};
    QString message;
};

template <class Code>
Error(Code, QString) -> Error<Code>;

template <class T, class Code = int>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error<Code> error) : m_state(std::in_place_index<1>, std::move(error)) {}
    static Result failure(Code code, QString message) { return Error<Code>{code, std::move(message)}; }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T &value() & { return *std::get_if<0>(&m_state); }
    const T &value() const & { return *std::get_if<0>(&m_state); }
    T &&value() && { return std::move(*std::get_if<0>(&m_state)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }

    // Code{} and an empty message on success.
    Code code() const { return ok() ? Code{} : error().code; }
    QString message() const { return ok() ? QString() : error().message; }
    const Error<Code> &error() const { return *std::get_if<1>(&m_state); }

private:
    std::variant<T, Error<Code>> m_state;
};

template <class Code>
class [[nodiscard]] Result<void, Code> {
public:
    Result() = default;
    Result(Error<Code> error) : m_error(std::move(error)) {}
    static Result success() { return {}; }
    static Result failure(Code code, QString message) { return Error<Code>{code, std::move(message)}; }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    Code code() const { return ok() ? Code{} : m_error->code; }
    QString message() const { return ok() ? QString() : m_error->message; }
    const Error<Code> &error() const { return *m_error; }

private:
    std::optional<Error<Code>> m_error;
};

} // namespace platform
