#pragma once
// What the layout pass asks of components. An ILayoutElement reports the sizes it wants
// (a negative value means "no opinion"); when several on one object answer, the one
// with the highest layoutPriority wins. Text implements it from its measured size.
// An ILayoutController places things: a layout group its children, a self controller
// (fitters) its own rectangle. The pass computes widths bottom-up, sets them top-down,
// then does the same for heights (LayoutRebuilder.h).
namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1.0f; }
  virtual float preferredWidth() const { return -1.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return -1.0f; }
  virtual float preferredHeight() const { return -1.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  virtual int layoutPriority() const { return 0; }
  // True for an element that wants to be left out of its parent's layout group.
  virtual bool ignoreLayout() const { return false; }

 protected:
  ILayoutElement() = default;
  ILayoutElement(const ILayoutElement&) = default;
  ILayoutElement& operator=(const ILayoutElement&) = default;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Self controllers size their own rectangle and run before the groups on their object.
  virtual bool isSelfController() const { return false; }

 protected:
  ILayoutController() = default;
  ILayoutController(const ILayoutController&) = default;
  ILayoutController& operator=(const ILayoutController&) = default;
};

}  // namespace engine
