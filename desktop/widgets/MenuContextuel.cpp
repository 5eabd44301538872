#include "desktop/widgets/MenuContextuel.h"

#include <algorithm>

#include "core/KxGraphicType.h"
#include "platform/Collation.h"

namespace desktop::widgets {

namespace {
std::u16string_view Vue(const QString& s) {
  return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())};
}
}  // namespace

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                                       const QString& ACaption, int AImageInd, int AImageEna) {
  auto e = std::make_unique<TMenuContextuelItem>();
  e->FMenuItem = AMenuItem;
  e->FGroupe = AGroupe;
  e->FRang = ARang;
  e->FCaption = ACaption;
  e->FImageInd = AImageInd;
  e->FImageEna = AImageEna;
  FItems.push_back(std::move(e));
  return FItems.back().get();
}

void TListeMenuContextuelItem::Trier() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
    if (a->FGroupe != b->FGroupe) return a->FGroupe < b->FGroupe;
    if (a->FRang != b->FRang) return a->FRang < b->FRang;
    return platform::ComparerSansCasse(Vue(a->LibelleEntree()), Vue(b->LibelleEntree())) < 0;
  });
}

TMenuContextuel::TMenuContextuel(TKxPopupMenu* APopupMenu)
    : FPopupMenu(APopupMenu), FItemListe(std::make_unique<TListeMenuContextuelItem>()) {
  if (!FPopupMenu) return;
  FPopupMenu->SetOnInitBeforePopup([this](QObject* s) { ConstruireMenu(s); });
  FPopupMenu->Proprietes().MenuItemHeight = 20;
  FPopupMenu->Proprietes().SeparatorHeight = 10;
}

TMenuContextuel::~TMenuContextuel() = default;

QAction* TMenuContextuel::AjouterMenuItem(uint32_t AGroupe, uint32_t ARang) {
  try {
    QAction* i = CreerMenuItem(FPopupMenu);
    AjouterMenuItem(i, AGroupe, ARang);
    return i;
  } catch (...) {
    return nullptr;
  }
}

void TMenuContextuel::AjouterMenuItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang) {
  if (!FItemListe) return;
  if (ARang == 0) ARang = static_cast<uint32_t>(FItemListe->Count());
  FItemListe->Ajouter(AMenuItem, AGroupe, ARang, QString(), -1, -1);
}

void TMenuContextuel::AjouterMenuGeneral(const std::vector<uint32_t>& AGroupes, const TListeMenuContextuelItem& AListe) {
  if (!FItemListe) return;
  for (int k = 0; k < AListe.Count(); ++k) {
    const TMenuContextuelItem& e = *AListe.Item(k);
    if (std::find(AGroupes.begin(), AGroupes.end(), e.FGroupe) == AGroupes.end()) continue;
    FItemListe->Ajouter(e.FMenuItem, e.FGroupe, e.FRang, e.FCaption, e.FImageInd, e.FImageEna);
  }
  if (!FItemListe->ImageList()) FItemListe->SetImageList(AListe.ImageList());
}

void TMenuContextuel::Vider() {
  if (FPopupMenu) FPopupMenu->clear();
  if (FItemListe) FItemListe->Clear();
}

QAction* TMenuContextuel::CreerMenuItem(QObject* AOwner) { return new TKxMenuItem(AOwner); }

bool TMenuContextuel::VisibiliteEffective(const QAction* AItem) {
  if (!AItem->isVisible()) return false;
  // The item's own enabled state is copied, not folded in: a disabled entry
  // shows greyed (with its disabled image).
  for (const QAction* a = ParentDe(AItem); a; a = ParentDe(a))
    if (!a->isVisible() || !a->isEnabled()) return false;
  return true;
}

void TMenuContextuel::CopierMenuItem(const QAction* ASource, QAction* ACible) {
  ACible->setText(ASource->text());
  ACible->setSeparator(ASource->isSeparator());
  auto* source = dynamic_cast<const TKxMenuItem*>(ASource);
  auto* cible = dynamic_cast<TKxMenuItem*>(ACible);
  if (source && cible) {
    cible->SetOnClick(source->OnClick());
    if (const TListeImages* l = source->SubMenuImages()) cible->SetSubMenuImages(std::make_unique<TListeImages>(*l));
    cible->SetImageIndex(source->ImageIndex());
    cible->SetTag(source->Tag());
    cible->SetBitmap(source->Bitmap());
  } else if (!source) {
    // A plain action's handlers are its connections: the copy triggers it.
    QObject::connect(ACible, &QAction::triggered, const_cast<QAction*>(ASource), &QAction::trigger);
  }
  ACible->setVisible(VisibiliteEffective(ASource));
  ACible->setEnabled(ASource->isEnabled());
  ACible->setCheckable(ASource->isCheckable());
  ACible->setChecked(ASource->isChecked());
  ACible->setShortcut(ASource->shortcut());
  if (!ASource->menu()) return;
  for (QAction* enfant : ASource->menu()->actions()) {
    // Owned by the copy, so that the next rebuild frees them with it.
    QAction* copie = CreerMenuItem(ACible);
    if (cible) cible->Ajouter(copie);
    else {
      if (!ACible->menu()) ACible->setMenu(new TKxMenu());
      ACible->menu()->addAction(copie);
    }
    CopierMenuItem(enfant, copie);
  }
}

void TMenuContextuel::ConstruireMenu(QObject*) {
  if (!FPopupMenu || !FItemListe) return;
  FPopupMenu->clear();
  FItemListe->Trier();
  if (FOnBeforePopup) FOnBeforePopup(this);
  if (!FPopupMenu->Images()) FPopupMenu->SetImages(FItemListe->ImageList());
  for (int k = 0; k < FItemListe->Count(); ++k) {
    const TMenuContextuelItem& e = *FItemListe->Item(k);
    if (k > 0 && e.FGroupe != FItemListe->Item(k - 1)->FGroupe) FPopupMenu->addSeparator();
    QAction* i = CreerMenuItem(FPopupMenu);
    FPopupMenu->addAction(i);
    CopierMenuItem(e.FMenuItem, i);
    i->setText(e.LibelleEntree());
    if (auto* ki = dynamic_cast<TKxMenuItem*>(i)) {
      int image = e.FImageInd != -1 ? e.FImageInd : ImageIndexDe(e.FMenuItem);
      if (image != -1 && !e.FMenuItem->isEnabled()) image = e.FImageEna;
      ki->SetImageIndex(image);
    }
  }
  if (FSurInitPopup) FSurInitPopup(FPopupMenu);
  core::TJeuxCouleurs j{0, 0, 0, 0, 0, 0, 0, u""};
  if (!CouleursMenuDuSkin(FPopupMenu->PopupComponent(), j)) return;
  TParametresMenu& p = FPopupMenu->Proprietes();
  p.Degrade = true;
  p.Color = CouleurMenuDecalee(j.CouleurLight, -0.3, -0.07);
  p.EndGradientColor = CouleurMenuDecalee(j.CouleurMoyen1, 0.3, 0.07);
  p.BarWidth = 10;
  p.BarColor = j.CouleurMoyen1;
  p.SelectedColor = j.CouleurFoncee;
  p.SelectedBorderColor = j.CouleurMoyen1;
  p.SeparatorColor = j.CouleurFoncee;
}

}  // namespace desktop::widgets
