#pragma once

#include "server/database.h"

namespace tessaloom::server {

/// Opens the server's file for this program alone, making its tables if it is new. Throws std::runtime_error.
Database openAccounts(const std::string& file);

} // namespace tessaloom::server
