/// The credits, and the control that makes their list crawl.
#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/views/base_view.h"

class Button;
class ScrollView;

class CreditsView : public BaseView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Button> _buttonBack;
};

/// Beside an unbounded ScrollView. The list moves up by itself, round and round, except while the player holds it.
class CreditScrollerControl : public Component, public PointerHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { _crawling = false; }
    void OnPointerUp(const PointerEvent&) override { _crawling = true; }
    void OnBeginDrag(const PointerEvent&) override { _crawling = false; }
    void OnEndDrag(const PointerEvent&) override { _crawling = true; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Handle<Node> _content;
    Handle<ScrollView> _scrollRect;
    float _speed = 1;
    float _startVerticalNormPosition = 0.98f;
    float _minVerticalNormPosition = -0.12f;
    float _maxVerticalNormPosition = 1.13f;
    bool _crawling = true;
};
