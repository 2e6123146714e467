#pragma once
// Working lists that keep their capacity from one use to the next, so that switching objects
// on and off in a running game does not allocate. The work may nest (an onEnable that
// switches another object on), so each level of nesting borrows a list of its own.

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class ScratchLists {
 public:
  // A cleared list for the lifetime of the lease; leases end in the reverse order of their start.
  class Lease {
   public:
    explicit Lease(ScratchLists& lists) : lists_(lists), list_(lists.borrow()) {}
    ~Lease() { lists_.giveBack(); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() const { return list_; }
    std::vector<T>* operator->() const { return &list_; }

   private:
    ScratchLists& lists_;
    std::vector<T>& list_;
  };

 private:
  std::vector<T>& borrow() {
    // Lists sit behind pointers so that adding one moves none that are lent out.
    if (inUse_ == lists_.size()) lists_.push_back(std::make_unique<std::vector<T>>());
    std::vector<T>& list = *lists_[inUse_++];
    list.clear();
    return list;
  }
  void giveBack() { --inUse_; }

  std::vector<std::unique_ptr<std::vector<T>>> lists_;
  size_t inUse_ = 0;
};

}  // namespace platform
