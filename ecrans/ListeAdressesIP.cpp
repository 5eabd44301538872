#include "ecrans/ListeAdressesIP.h"

#include <QApplication>
#include <QPainter>

#include "bureau/KxDessin.h"
#include "bureau/KxMenuItem.h"
#include "bureau/KxPopupMenu.h"
#include "core/BoiteMessage.h"
#include "core/Traduction.h"
#include "webserver/AdressesIP.h"

namespace ecrans {

namespace {

QString Q(const core::String& s) { return QString::fromStdU16String(s); }

void Refuser(const char16_t* ACle) {
  QApplication::beep();
  core::AfficherBoiteMessage(true, core::Traduire(ACle) + u" !", u"", core::TZkTMsgDlgType::MDTAlerte, 8);
}

}  // namespace

QString TListeAdressesIP::HintPoubelle() { return QStringLiteral("Supprimer l'adresse IP s\u00E9lectionn\u00E9e"); }

TListeAdressesIP::TListeAdressesIP(bureau::TKxSkinListe& AListe, const QWidget& APanel, const core::String& ANomColonne,
                                   TypeSourceAdressesIP ASource, bureau::TypeFctTestToucheDeValidation ATest,
                                   bool AGrasHorsSelection)
    : FListe(AListe), FSource(std::move(ASource)), FTest(ATest), FGrasHorsSelection(AGrasHorsSelection) {
  auto& l = FListe;
  (void)l.SupprimerColonnes(false);
  l.DefinirColonne(
      ANomColonne, 100,
      ui::TZkTDrawCellProcObj([this](ui::TListeAbstraite&, core::Integer, core::Integer ARow, platform::TRect& ARect,
                                     ui::TListZkTDrawState) { Dessiner(ARow, ARect, true); }),
      ui::TZkTDrawCellProcObj(nullptr),
      ui::TZkTDrawCellProcObj([this](ui::TListeAbstraite&, core::Integer, core::Integer ARow, platform::TRect& ARect,
                                     ui::TListZkTDrawState) { Dessiner(ARow, ARect, false); }),
      ui::TZkTEditCellProcObj([this](ui::TListeAbstraite&, core::Integer, core::Integer ARow,
                                     ui::TypeToucheDeValidation& ATouche, bool& AContinuer) {
        AContinuer = false;
        Editer(ARow, ATouche);
      }));
  l.SetZkTOptions(ui::AvecCreation | ui::AvecSuppression | ui::AvecModification);
  l.SetRowCount(2);
  l.SetFixedRows(2);
  l.SetLibelleCreationCourt(core::Traduire(u"VlqConstNouvelle"));
  l.SetLibelleCreationLong(u"Cliquez ici pour ajouter une adresse IP");
  l.SetAvecBoutonPoubelle(true);
  l.DefinirLargeurColonneParNom(ANomColonne, APanel.width() - l.LargeurPanelDroite() - l.EpaisseurBordure());
  l.SurSuppression = [this](bureau::TKxSkinListe&) { SupprimerSelection(); };
  l.OnBoutonPoubelleClick = [this](bureau::TKxSkinListe&) { SupprimerSelection(); };
  l.SurSelection = [this](bureau::TKxSkinListe&) { GererBoutonPoubelle(); };
  l.SetSurAccederInfoFantome([this](bureau::TKxSkinListe&, ui::TListCoord ACoord) {
    const core::String* a = Adresse(ACoord.Y);
    return a ? Q(*a) : QString();
  });
  // Rebuilt before each opening; the list opens it on selected rows only.
  l.PopupContextuel()->SetOnInitBeforePopup([this](QObject*) { ConstruireMenu(); });
  Recharger();
}

const core::String* TListeAdressesIP::Adresse(core::Integer ARow) const {
  const core::Integer i = ARow - FListe.FixedRows();
  return i >= 0 && i < static_cast<core::Integer>(FAdresses.size()) ? &FAdresses[static_cast<size_t>(i)] : nullptr;
}

void TListeAdressesIP::Actualiser(bool AEditable) {
  auto& l = FListe;
  l.hide();
  if (AEditable) {
    l.SetZkTOptions(ui::AvecCreation | ui::AvecSuppression | ui::AvecModification);
    l.SetRowCount(2);
    l.SetFixedRows(2);
  } else {
    l.SetZkTOptions(ui::SansSelection);
    l.SetRowCount(1);
    l.SetFixedRows(1);
  }
  Recharger();
  l.show();
}

void TListeAdressesIP::Recharger() {
  FAdresses = FSource.Lire ? FSource.Lire() : std::vector<core::String>();
  auto& l = FListe;
  l.Liste().DeselectionnerLignes();
  l.SetRowCount(l.FixedRows() + static_cast<core::Integer>(FAdresses.size()));
  l.Invalidate();
  if (SurRechargement) SurRechargement();
}

void TListeAdressesIP::GererBoutonPoubelle() {
  const bool selection = FListe.Liste().NombreLignesSelectionnees() > 0;
  FListe.SetBoutonPoubelleEnabled(selection);
  FListe.SetHintPourBoutonPoubelle(selection ? HintPoubelle() : QString());
}

void TListeAdressesIP::ConstruireMenu() {
  bureau::TKxPopupMenu* menu = FListe.PopupContextuel();
  menu->clear();
  if (FListe.Liste().NombreLignesSelectionnees() == 0) return;
  auto* item = new bureau::TKxMenuItem(menu, FListe.HintPourBoutonPoubelle());
  item->SetOnClick([this](bureau::TKxMenuItem*) { SupprimerSelection(); });
  menu->addAction(item);
}

void TListeAdressesIP::Dessiner(core::Integer ARow, const platform::TRect& ARect, bool ATitre) {
  QPainter* p = FListe.Liste().Canvas();
  if (!p) return;
  const QRect r(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  QString texte;
  if (ATitre) {
    texte = QStringLiteral("Adresse IP");
  } else if (const core::String* a = Adresse(ARow)) {
    texte = Q(*a);
    if (FGrasHorsSelection && !FListe.Liste().LaLigneEstSelectionnee(ARow - FListe.FixedRows() + 1)) {
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
    }
  }
  bureau::DessinerTexteDansCellule(p, r, 2, 2, texte, ATitre ? bureau::DT_CENTER : bureau::DT_LEFT);
}

void TListeAdressesIP::Editer(core::Integer ARow, ui::TypeToucheDeValidation& ATouche) {
  const core::String* a = Adresse(ARow);
  core::String texte = a ? *a : core::String();
  if (bureau::SaisirDansCellule(FListe.Liste(), bureau::TSimpleDataType::sftString, 0, ARow, 15, a != nullptr, true,
                                FTest, ATouche, texte))
    ValiderAdresse(a ? ARow - FListe.FixedRows() + 1 : 0, texte);
}

bool TListeAdressesIP::ValiderAdresse(core::Integer ANumeroLigne, const core::String& ATexte) {
  const auto adresse = webserver::TIPAddress::TryParse(ATexte);
  if (!adresse) {
    Refuser(u"VlqConstIPNonValide");
    return false;
  }
  const core::String normale = adresse->EnTexte();
  const bool modification = ANumeroLigne > 0 && ANumeroLigne <= static_cast<core::Integer>(FAdresses.size());
  const core::Integer position = modification ? FSource.Modifier(FAdresses[static_cast<size_t>(ANumeroLigne - 1)], normale)
                                              : FSource.Ajouter(normale);
  if (position < 0) {
    Refuser(u"VlqConstIPDejaDansListe");
    return false;
  }
  Recharger();
  FListe.Liste().AjouterSelection(position + 1);
  GererBoutonPoubelle();
  return true;
}

void TListeAdressesIP::SupprimerSelection() {
  auto& l = FListe.Liste();
  if (l.NombreLignesSelectionnees() == 0) return;
  const core::Integer i = l.LigneSelectionnee(1) - 1;
  if (i < 0 || i >= static_cast<core::Integer>(FAdresses.size())) return;
  FSource.Supprimer(FAdresses[static_cast<size_t>(i)]);
  Recharger();
  GererBoutonPoubelle();
}

}  // namespace ecrans
