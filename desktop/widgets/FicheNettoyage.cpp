#include "desktop/widgets/FicheNettoyage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinDateEdit.h"
#include "desktop/widgets/TexteQt.h"
#include "core/Traduction.h"
#include "platform/ContexteProcessus.h"
#include "desktop/rules/GrilleCalendrier.h"

namespace desktop::widgets {

namespace {

using M = desktop::rules::TModeleFicheNettoyage;

constexpr int kHauteurCase = 20;
constexpr int kLargeurBouton = 90, kHauteurBouton = 25;

QString Traduit(const char16_t* ACle) { return Q(core::Traduire(ACle)); }

void Appliquer(TKxSkinCheckBox* ACase, const desktop::rules::TypeEtatCase& AEtat) {
  ACase->InitialiserChecked(AEtat.Cochee);
  ACase->setEnabled(AEtat.Active);
}

}  // namespace

TFicheNettoyage::TAfficherModal& TFicheNettoyage::AfficherModal() {
  static platform::EtatProcessus<TAfficherModal> a("bureau.FicheNettoyage.AfficherModal");
  return *a;
}

TFicheNettoyage::TFicheNettoyage(QWidget* AOwner, TypeContexteFicheNettoyage AContexte)
    : TKxSkinFormArrondie(AOwner, TConstructionDifferee{}), FContexte(std::move(AContexte)) {
  CreerForme("TFicheNettoyage");
}

bool TFicheNettoyage::ConstruireContenu() {
  setObjectName(QStringLiteral("FicheNettoyage"));
  SetCaption(QStringLiteral("Construire une base \u00E0 partir celle de l'ann\u00E9e pr\u00E9c\u00E9dente"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(12, 8, 12, 10);
  disposition->setSpacing(4);
  for (size_t i = 0; i < L.size(); ++i) {
    L[i] = new QLabel(this);
    L[i]->setObjectName(QStringLiteral("L%1").arg(i + 1));
  }
  auto cases = [this](const char* ANom) {
    auto* c = new TKxSkinCheckBox(this);
    c->setObjectName(QLatin1String(ANom));
    // The box sizes itself but gives the layout no hint: its row is kept.
    c->setMinimumHeight(kHauteurCase);
    return c;
  };
  CBSuppressionEleve = cases("CBSuppressionEleve");
  CBSuppressionOptionEleve = cases("CBSuppressionOptionEleve");
  CBSuppressionService = cases("CBSuppressionService");
  CBSuppressionSousService = cases("CBSuppressionSousService");
  CBCompleterHistorique = cases("CBCompleterHistorique");
  DT1erJour = new TKxbsSkinDateEdit(this);
  DT1erJour->setObjectName(QStringLiteral("DT1erJour"));
  DT1erJour->setFixedWidth(110);

  auto sousCase = [](TKxSkinCheckBox* ACase) {
    auto* ligne = new QHBoxLayout;
    ligne->addSpacing(20);
    ligne->addWidget(ACase, 1);
    return ligne;
  };
  disposition->addWidget(L[0]);
  disposition->addWidget(L[1]);
  disposition->addSpacing(6);
  disposition->addWidget(L[2]);
  disposition->addWidget(L[3]);
  disposition->addSpacing(6);
  auto* date = new QHBoxLayout;
  date->addWidget(L[4]);
  date->addWidget(DT1erJour);
  date->addStretch(1);
  disposition->addLayout(date);
  disposition->addSpacing(6);
  disposition->addWidget(L[5]);
  disposition->addWidget(CBSuppressionEleve);
  disposition->addLayout(sousCase(CBSuppressionOptionEleve));
  disposition->addWidget(CBSuppressionService);
  disposition->addLayout(sousCase(CBSuppressionSousService));
  disposition->addSpacing(6);
  disposition->addWidget(L[6]);
  disposition->addWidget(CBCompleterHistorique);
  disposition->addSpacing(6);
  disposition->addWidget(L[7]);
  disposition->addStretch(1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  OKBtn = new TKxbsSkinButton(this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->SetModalResult(core::mrOk);
  OKBtn->SetDefault(true);
  CancelBtn = new TKxbsSkinButton(this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->SetModalResult(core::mrCancel);
  CancelBtn->SetCancel(true);
  for (TKxbsSkinButton* b : {OKBtn, CancelBtn}) b->setFixedSize(kLargeurBouton, kHauteurBouton);
  boutons->addWidget(OKBtn);
  boutons->addWidget(CancelBtn);
  disposition->addLayout(boutons);

  DT1erJour->OnDateChange = [this](QObject*) { DT1erJourChange(); };
  auto relier = [this](TKxSkinCheckBox* ACase, void (M::*AClic)(bool)) {
    ACase->OnClick = [this, ACase, AClic] {
      (FModele.*AClic)(ACase->Checked());
      AppliquerModele();
    };
  };
  relier(CBSuppressionEleve, &M::CliquerSuppressionEleve);
  relier(CBSuppressionOptionEleve, &M::CliquerSuppressionOption);
  relier(CBSuppressionService, &M::CliquerSuppressionService);
  relier(CBSuppressionSousService, &M::CliquerSuppressionSousService);
  relier(CBCompleterHistorique, &M::CliquerHistorique);
  resize(470, height());
  SetClientHeight(350);
  return true;
}

void TFicheNettoyage::showEvent(QShowEvent* e) {
  SetCaption(Traduit(M::kCleTitre));
  for (size_t i = 0; i < L.size(); ++i) L[i]->setText(Q(core::Traduire(M::CleLibelle(static_cast<int>(i + 1)))));
  const QString l2 = Q(M::TexteL2(FContexte.NomBase, FContexte.AnneeScolaire));
  L[1]->setText(l2);
  L[1]->setToolTip(l2);
  CBSuppressionEleve->SetCaption(Traduit(M::kCleSuppressionEleve));
  CBSuppressionOptionEleve->SetCaption(Traduit(M::kCleSuppressionOption));
  CBSuppressionService->SetCaption(Traduit(M::kCleSuppressionService));
  CBSuppressionSousService->SetCaption(Traduit(M::kCleSuppressionSousService));
  CBCompleterHistorique->SetCaption(Traduit(M::kCleHistorique));
  OKBtn->SetCaption(QStringLiteral("Valider"));
  CancelBtn->SetCaption(QStringLiteral("Annuler"));
  FModele.Afficher(FContexte.PremiereDateAnnee);
  DT1erJour->InitDate(FModele.Date());
  AppliquerModele();
  TKxSkinFormArrondie::showEvent(e);
}

void TFicheNettoyage::AppliquerModele() {
  Appliquer(CBSuppressionEleve, FModele.SuppressionEleve());
  Appliquer(CBSuppressionOptionEleve, FModele.SuppressionOption());
  Appliquer(CBSuppressionService, FModele.SuppressionService());
  Appliquer(CBSuppressionSousService, FModele.SuppressionSousService());
  Appliquer(CBCompleterHistorique, FModele.Historique());
}

void TFicheNettoyage::DT1erJourChange() {
  const core::TDateTime affichee = DT1erJour->Date();
  if (affichee == 0) return;
  if (const auto relue = desktop::rules::LireTexteDate(desktop::rules::TexteDate(affichee))) FModele.ChangerDate(*relue);
}

bool TFicheNettoyage::AfficherModale(const TypeContexteFicheNettoyage& AContexte) {
  const TClasseFiche classe = [AContexte](QWidget* AOwner) -> QWidget* { return new TFicheNettoyage(AOwner, AContexte); };
  const auto gestion = ObtenirGestionSkin();
  // Freed on every way out, an exception's included.
  std::unique_ptr<TFicheNettoyage> fiche(
      static_cast<TFicheNettoyage*>(gestion ? gestion->CreerFiche(classe, nullptr, 1) : classe(nullptr)));
  const int r = AfficherModal() ? AfficherModal()(*fiche) : fiche->exec();
  return r == core::mrOk;
}

}  // namespace desktop::widgets
