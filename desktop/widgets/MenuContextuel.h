#pragma once
// Context menus built from recorded items: each has a group and a rank;
// every time the popup opens its items are rebuilt from the records, sorted
// by group, rank and caption, a separator between groups, in the colours of
// the skin of the control that opened it.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/widgets/KxPopupMenu.h"

namespace desktop::widgets {

struct TMenuContextuelItem {
  QAction* FMenuItem = nullptr;  // not owned
  uint32_t FGroupe = 0;
  QString FCaption;   // empty: the item's caption
  int FImageInd = -1;  // -1: the item's image
  int FImageEna = -1;  // shown when the recorded item is disabled
  uint32_t FRang = 0;
  // The caption shown.
  QString LibelleEntree() const { return FCaption.isEmpty() ? FMenuItem->text() : FCaption; }
};

class TListeMenuContextuelItem {
 public:
  TMenuContextuelItem* Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, const QString& ACaption,
                               int AImageInd, int AImageEna);
  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuContextuelItem* Item(int AIndex) const { return FItems[static_cast<size_t>(AIndex)].get(); }
  void Clear() { FItems.clear(); }
  // By group, rank, then caption (French collation, case ignored); stable.
  void Trier();
  const TListeImages* ImageList() const { return FImageList; }
  void SetImageList(const TListeImages* AImages) { FImageList = AImages; }

 private:
  std::vector<std::unique_ptr<TMenuContextuelItem>> FItems;
  const TListeImages* FImageList = nullptr;
};

class TMenuContextuel {
 public:
  // Without popup nor list.
  TMenuContextuel() = default;
  explicit TMenuContextuel(TKxPopupMenu* APopupMenu);
  virtual ~TMenuContextuel();
  TMenuContextuel(const TMenuContextuel&) = delete;
  TMenuContextuel& operator=(const TMenuContextuel&) = delete;

  TListeMenuContextuelItem* ItemListe() const { return FItemListe.get(); }
  TKxPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetOnBeforePopup(std::function<void(TMenuContextuel*)> e) { FOnBeforePopup = std::move(e); }
  void SetSurInitPopup(TNotifyEventObjet e) { FSurInitPopup = std::move(e); }

  // A new item, recorded; none when recording fails.
  QAction* AjouterMenuItem(uint32_t AGroupe, uint32_t ARang);
  // A rank of 0 becomes the number of entries.
  void AjouterMenuItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang);
  // Copies of the other list's entries of the given groups, in its order.
  void AjouterMenuGeneral(const std::vector<uint32_t>& AGroupes, const TListeMenuContextuelItem& AListe);
  void Vider();
  // The popup's items rebuilt from the records (its OnInitBeforePopup).
  void ConstruireMenu(QObject* ASender);

  virtual void CopierMenuItem(const QAction* ASource, QAction* ACible);
  virtual QAction* CreerMenuItem(QObject* AOwner);
  // The item visible, and every item above it visible and enabled.
  static bool VisibiliteEffective(const QAction* AItem);

 private:
  TKxPopupMenu* FPopupMenu = nullptr;
  std::unique_ptr<TListeMenuContextuelItem> FItemListe;
  std::function<void(TMenuContextuel*)> FOnBeforePopup;
  TNotifyEventObjet FSurInitPopup;
};

}  // namespace desktop::widgets
