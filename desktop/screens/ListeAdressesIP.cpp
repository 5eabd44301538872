#include "desktop/screens/ListeAdressesIP.h"

#include <QApplication>
#include <QPainter>

#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/KxMenuItem.h"
#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/TexteQt.h"
#include "core/BoiteMessage.h"
#include "core/Traduction.h"
#include "webserver/AdressesIP.h"

namespace desktop::screens {

namespace {

using desktop::widgets::Q;

void Refuser(const char16_t* ACle) {
  QApplication::beep();
  core::AfficherBoiteMessage(true, core::Traduire(ACle) + u" !", u"", core::TZkTMsgDlgType::MDTAlerte, 8);
}

}  // namespace

QString TListeAdressesIP::HintPoubelle() { return QStringLiteral("Supprimer l'adresse IP s\u00E9lectionn\u00E9e"); }

TListeAdressesIP::TListeAdressesIP(desktop::widgets::TKxSkinListe& AListe, const QWidget& APanel, const core::String& ANomColonne,
                                   TypeSourceAdressesIP ASource, desktop::widgets::TypeFctTestToucheDeValidation ATest,
                                   bool AGrasHorsSelection)
    : FListe(AListe), FSource(std::move(ASource)), FTest(ATest), FGrasHorsSelection(AGrasHorsSelection) {
  auto& l = FListe;
  (void)l.SupprimerColonnes(false);
  l.DefinirColonne(
      ANomColonne, 100,
      desktop::rules::TZkTDrawCellProcObj([this](desktop::rules::TListeAbstraite&, core::Integer, core::Integer ARow, platform::TRect& ARect,
                                     desktop::rules::TListZkTDrawState) { Dessiner(ARow, ARect, true); }),
      desktop::rules::TZkTDrawCellProcObj(nullptr),
      desktop::rules::TZkTDrawCellProcObj([this](desktop::rules::TListeAbstraite&, core::Integer, core::Integer ARow, platform::TRect& ARect,
                                     desktop::rules::TListZkTDrawState) { Dessiner(ARow, ARect, false); }),
      desktop::rules::TZkTEditCellProcObj([this](desktop::rules::TListeAbstraite&, core::Integer, core::Integer ARow,
                                     desktop::rules::TypeToucheDeValidation& ATouche, bool& AContinuer) {
        AContinuer = false;
        Editer(ARow, ATouche);
      }));
  l.SetZkTOptions(desktop::rules::AvecCreation | desktop::rules::AvecSuppression | desktop::rules::AvecModification);
  l.SetRowCount(2);
  l.SetFixedRows(2);
  l.SetLibelleCreationCourt(core::Traduire(u"VlqConstNouvelle"));
  l.SetLibelleCreationLong(u"Cliquez ici pour ajouter une adresse IP");
  l.SetAvecBoutonPoubelle(true);
  l.DefinirLargeurColonneParNom(ANomColonne, APanel.width() - l.LargeurPanelDroite() - l.EpaisseurBordure());
  l.SurSuppression = [this](desktop::widgets::TKxSkinListe&) { SupprimerSelection(); };
  l.OnBoutonPoubelleClick = [this](desktop::widgets::TKxSkinListe&) { SupprimerSelection(); };
  l.SurSelection = [this](desktop::widgets::TKxSkinListe&) { GererBoutonPoubelle(); };
  l.SetSurAccederInfoFantome([this](desktop::widgets::TKxSkinListe&, desktop::rules::TListCoord ACoord) {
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
    l.SetZkTOptions(desktop::rules::AvecCreation | desktop::rules::AvecSuppression | desktop::rules::AvecModification);
    l.SetRowCount(2);
    l.SetFixedRows(2);
  } else {
    l.SetZkTOptions(desktop::rules::SansSelection);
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
  desktop::widgets::TKxPopupMenu* menu = FListe.PopupContextuel();
  menu->clear();
  if (FListe.Liste().NombreLignesSelectionnees() == 0) return;
  auto* item = new desktop::widgets::TKxMenuItem(menu, FListe.HintPourBoutonPoubelle());
  item->SetOnClick([this](desktop::widgets::TKxMenuItem*) { SupprimerSelection(); });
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
  desktop::widgets::DessinerTexteDansCellule(p, r, 2, 2, texte, ATitre ? desktop::widgets::DT_CENTER : desktop::widgets::DT_LEFT);
}

void TListeAdressesIP::Editer(core::Integer ARow, desktop::rules::TypeToucheDeValidation& ATouche) {
  const core::String* a = Adresse(ARow);
  core::String texte = a ? *a : core::String();
  if (desktop::widgets::SaisirDansCellule(FListe.Liste(), desktop::widgets::TSimpleDataType::sftString, 0, ARow, 15, a != nullptr, true,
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

}  // namespace desktop::screens
