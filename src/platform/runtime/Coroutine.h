#pragma once
// The C++20 coroutine support library. The web build's libc++ still keeps it under
// std::experimental; the names are brought into std, where the compiler then finds them.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
