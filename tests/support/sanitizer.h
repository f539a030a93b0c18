// HALYARD_UNDER_ASAN is defined when the tests are built with the address
// sanitizer, whose own allocator and address-space reservation some tests
// must step around.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALYARD_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(HALYARD_UNDER_ASAN)
#define HALYARD_UNDER_ASAN 1
#endif
