#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvo {

/// Thrown when a required argument is missing; what() names the argument.
class ArgumentMissingError : public std::invalid_argument {
public:
    explicit ArgumentMissingError(const std::string& argument)
        : std::invalid_argument("missing argument: " + argument), argument_(argument) {}
    const std::string& argument() const { return argument_; }

private:
    std::string argument_;
};

/// Password-based encryption of texts into printable stored texts.
class IEncryption {
public:
    virtual ~IEncryption() = default;

    /// The stored text for `plainText` under `password`. Throws ArgumentMissingError for an
    /// empty password and std::invalid_argument for a plain text that is not UTF-8.
    virtual std::string Encrypt(std::string_view plainText, std::string_view password) const = 0;

    /// Decrypts a stored text. On any failure (empty input, bad encoding, wrong password,
    /// damaged text) `plainText` is emptied and false returned; it never throws for bad input.
    virtual bool TryDecrypt(std::string_view cipherText, std::string_view password,
                            std::string& plainText) const = 0;
};

}  // namespace Halvo
