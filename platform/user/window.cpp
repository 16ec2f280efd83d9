/*
 * Keeps the window records and the geometry the window manager works from. A handle is a Window's
 * own address, accepted only while it is in the registry's index. NewWindow adds a window to the
 * index and the creation-order list; Bury takes it off both but parks its memory among the graves;
 * CollectGraves frees those only when no window procedure is running. FrameChanges gathers the
 * frame-buffer areas that drawing touched. The geometry starts from FrameInsets, which is derived
 * from the style bits and the menu bar, and client rectangles and origins are built from it by
 * recursing up through the parents.
 */
#include "platform/user/window.h"

#include <algorithm>
#include <unordered_set>

#include "platform/api/kernel.h"

namespace user {

// While above zero, a window procedure may still hold a buried window's pointer, so CollectGraves
// frees nothing.
int dispatchDepth = 0;

namespace {

struct Registry {
  std::vector<std::unique_ptr<Window>> live;  // creation order
  std::unordered_set<const Window*> index;
  std::vector<std::unique_ptr<Window>> graves;
};

Registry& Windows() {
  static Registry registry;
  return registry;
}

constexpr std::size_t kMaxPendingAreas = 8;

}  // namespace

// No pending area ever contains another: with (0,0,10,10) pending, (2,2,5,5) adds nothing, and
// (0,0,20,20) removes it and takes its place.
void FrameChanges::Changed(const RECT& area) {
  for (const RECT& pending : areas_) {
    if (Contains(pending, area)) return;
  }
  std::erase_if(areas_, [&](const RECT& pending) { return Contains(area, pending); });
  areas_.push_back(area);
  // A ninth rectangle collapses the list into the single bounding box of all of them, so the list
  // stays short at the cost of presenting more pixels.
  if (areas_.size() > kMaxPendingAreas) {
    RECT all = areas_.front();
    for (const RECT& r : areas_) all = UnionOf(all, r);
    areas_.assign(1, all);
  }
}

Window* FromHandle(HWND handle) {
  const auto* candidate = reinterpret_cast<const Window*>(handle);
  // The handle is looked up before it is treated as a pointer; a buried window fails here at once,
  // even while its memory lives on among the graves.
  if (handle == nullptr || !Windows().index.contains(candidate)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return const_cast<Window*>(candidate);
}

std::vector<Window*> TopLevelWindows() {
  std::vector<Window*> result;
  for (const auto& w : Windows().live) {
    if (!w->IsChild()) result.push_back(w.get());
  }
  return result;
}

Window* TopLevel(Window* window) {
  while (window != nullptr && window->IsChild() && window->parent != nullptr) {
    window = window->parent;
  }
  return window;
}

bool IsDescendant(const Window* ancestor, const Window* window) {
  for (const Window* w = window; w != nullptr; w = w->IsChild() ? w->parent : nullptr) {
    if (w == ancestor) return true;
  }
  return false;
}

void ForEachInTree(Window* root, void (*visit)(Window*, void*), void* context) {
  visit(root, context);
  // Children may be destroyed by the visit; walk a copy.
  const std::vector<Window*> children = root->children;
  for (Window* child : children) {
    if (!child->destroyed) ForEachInTree(child, visit, context);
  }
}

Window* NewWindow() {
  auto window = std::make_unique<Window>();
  Window* raw = window.get();
  Windows().index.insert(raw);
  Windows().live.push_back(std::move(window));
  return raw;
}

// Leaving the index first makes FromHandle refuse the handle at once; the owning pointer moves to
// the graves instead of freeing, so callers further up the stack can still read the record.
void Bury(Window* window) {
  Registry& registry = Windows();
  registry.index.erase(window);
  auto it = std::find_if(registry.live.begin(), registry.live.end(),
                         [&](const auto& w) { return w.get() == window; });
  if (it == registry.live.end()) return;
  registry.graves.push_back(std::move(*it));
  registry.live.erase(it);
}

void CollectGraves() {
  if (dispatchDepth == 0) Windows().graves.clear();
}

Insets FrameInsets(const Window& window) {
  Insets insets;
  auto add = [&](int n) {
    insets.left += n;
    insets.top += n;
    insets.right += n;
    insets.bottom += n;
  };
  const DWORD style = window.style;
  // An overlapped top-level window always has a caption; a pop-up has one
  // only when asked.
  const bool captioned =
      !window.IsChild() && ((style & WS_CAPTION) == WS_CAPTION || (style & WS_POPUP) == 0);
  // Only one border counts: a thick frame, else a fixed frame for captioned or dialog-framed
  // windows, else a thin border. The horizontal metrics serve all four sides.
  if (style & WS_THICKFRAME) {
    add(GetSystemMetrics(SM_CXSIZEFRAME));
  } else if (captioned || (style & WS_DLGFRAME) || (window.exStyle & WS_EX_DLGMODALFRAME)) {
    add(GetSystemMetrics(SM_CXFIXEDFRAME));
  } else if (style & WS_BORDER) {
    add(GetSystemMetrics(SM_CXBORDER));
  }
  if (captioned) {
    insets.top += (window.exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION)
                                                      : GetSystemMetrics(SM_CYCAPTION);
  }
  if (window.exStyle & WS_EX_CLIENTEDGE) add(GetSystemMetrics(SM_CXEDGE));
  if (window.exStyle & WS_EX_STATICEDGE) add(1);
  insets.top += window.menuBarHeight;
  return insets;
}

RECT ClientRect(const Window& window) {
  const Insets in = FrameInsets(window);
  // Clamped at zero: a 6-pixel-wide window with 4-pixel insets on each side has a client width of
  // 0 rather than -2.
  const LONG width = std::max<LONG>(0, window.rect.right - window.rect.left - in.left - in.right);
  const LONG height = std::max<LONG>(0, window.rect.bottom - window.rect.top - in.top - in.bottom);
  return RECT{0, 0, width, height};
}

POINT ClientOriginInFrame(const Window& window) {
  // A top-level frame buffer holds the menu bar and client area but no borders or caption, so its
  // client starts below the menu bar; a child adds its position and its own insets to its parent's
  // origin.
  if (!window.IsChild() || window.parent == nullptr) return POINT{0, window.menuBarHeight};
  const POINT parentOrigin = ClientOriginInFrame(*window.parent);
  const Insets in = FrameInsets(window);
  return POINT{parentOrigin.x + window.rect.left + in.left,
               parentOrigin.y + window.rect.top + in.top};
}

bool ShownOnScreen(const Window& window) {
  for (const Window* w = &window; w != nullptr; w = w->IsChild() ? w->parent : nullptr) {
    if (!w->visible || w->minimized || w->destroyed) return false;
  }
  return true;
}

// Each ancestor's visible client area clips the child's, so a control overhanging its parent is
// cut at the parent's edge.
RECT VisibleClientInFrame(const Window& window) {
  if (!ShownOnScreen(window)) return RECT{0, 0, 0, 0};
  const POINT origin = ClientOriginInFrame(window);
  const RECT client = ClientRect(window);
  RECT area = Offset(client, origin.x, origin.y);
  if (window.IsChild() && window.parent != nullptr) {
    area = Intersection(area, VisibleClientInFrame(*window.parent));
  }
  return area;
}

POINT ClientOriginOnScreen(const Window& window) {
  if (window.IsChild() && window.parent != nullptr) {
    const POINT parentOrigin = ClientOriginOnScreen(*window.parent);
    const Insets in = FrameInsets(window);
    return POINT{parentOrigin.x + window.rect.left + in.left,
                 parentOrigin.y + window.rect.top + in.top};
  }
  const Insets in = FrameInsets(window);
  return POINT{window.rect.left + in.left, window.rect.top + in.top};
}

SIZE FrameBufferSize(const Window& window) {
  const RECT client = ClientRect(window);
  return SIZE{client.right, client.bottom + window.menuBarHeight};
}

}  // namespace user
