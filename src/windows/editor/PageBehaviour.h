#pragma once
// What a page does beyond its data: one small class per page that needs one,
// attached once the pages are built and captioned. Later pages add classes here,
// never builders.
#include <memory>
#include <vector>

class TForm6;

class PageBehaviour {
public:
    explicit PageBehaviour(int page) : m_page(page) {}
    virtual ~PageBehaviour() = default;
    PageBehaviour(const PageBehaviour &) = delete;
    PageBehaviour &operator=(const PageBehaviour &) = delete;

    int Page() const { return m_page; }
    // Once, after the window's pages, captions and grids are in place.
    virtual void Attach(TForm6 &) {}
    // Every second while the page is the active one.
    virtual void Tick(TForm6 &) {}

private:
    int m_page;
};

// The behaviours of the editor's pages.
std::vector<std::unique_ptr<PageBehaviour>> MakePageBehaviours();
