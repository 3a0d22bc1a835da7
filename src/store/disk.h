#pragma once

#include <string>
#include <string_view>

/// Whole files as bytes. Every failure is thrown as std::system_error.
namespace tessavel::disk {

std::string Read(const std::string& path);

/// Creates or replaces the file so that, whatever happens, it holds either its old bytes or the new ones.
void Replace(const std::string& path, std::string_view bytes);

/// Creates the file when it is missing. A failure leaves it at its old length.
void Append(const std::string& path, std::string_view bytes);

void Remove(const std::string& path);

}  // namespace tessavel::disk
