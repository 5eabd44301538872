#include "desktop/widgets/KxMessages.h"

#include <QPointer>
#include <deque>
#include <stdexcept>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/Ressources.h"
#include "core/InterfacesApplication.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

namespace {

using B = TKxBDBouton;

struct TFileMessages {
  int Affiches = 0;
  std::deque<QPointer<TKxCustomMessage>> EnAttente;
};

TFileMessages& File() {
  static TFileMessages f;
  return f;
}

// The oldest waiting message still alive, taken off the queue.
TKxCustomMessage* Retirer() {
  auto& f = File().EnAttente;
  while (!f.empty()) {
    QPointer<TKxCustomMessage> m = f.front();
    f.pop_front();
    if (m) return m.data();
  }
  return nullptr;
}

void CouleurTexteTitre(TKxCustomPanelTitre* t, const QColor& c) {
  QPalette p = t->palette();
  p.setColor(QPalette::WindowText, c);
  t->setPalette(p);
  t->LabelTitre()->setPalette(p);
}

QImage ImageObligatoire(const std::string& ANom) {
  const auto octets = OctetsRessourceImage(ANom);
  QImage i;
  if (!octets || !i.loadFromData(reinterpret_cast<const uchar*>(octets->data()), static_cast<int>(octets->size())))
    throw std::runtime_error("Image \"" + ANom + "\" introuvable dans le module de ressources");
  return i;
}

}  // namespace

QString TitreAvecApplication(const QString& AMot, bool APourMessages) {
  const auto info = core::GetInformationApplication();
  if (!info) return AMot;
  const core::String nom = APourMessages ? info->GetNomApplicationMessages() : info->GetNomApplication();
  return AMot + QStringLiteral(" - ") + QString::fromStdU16String(nom);
}

void TKxCustomMessage::InitialiserMessage(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons,
                                          TKxbsSkinData* AKxbsSkinData, const TClasseCadre& AClassOfFrame,
                                          const QString& ATitre) {
  CreerBoite(AOwner, ASerieBoutons, AKxbsSkinData, {}, AClassOfFrame, ATitre);
  FSurAffichage = [this] { SurAffichage(); };
  InitialiserApparence();
  InitialiserImage();
  RetaillerBoite();
}

void TKxCustomMessage::InitialiserApparence() {
  if (TKxCustomPanelTitre* t = Titre()) {
    t->SetBouton(TBoutonTitre::Fermer, false);
    QFont f = t->font();
    f.setPointSize(9);
    f.setBold(true);
    t->setFont(f);
    t->LabelTitre()->setFont(f);
    CouleurTexteTitre(t, Qt::black);
  }
  PanelAffichage()->SetColor(clWhite);
  PanelAffichage()->Arrondi().SetParentRayonCourbure(true);
  PanelAffichage()->Arrondi().SetParentCoinsArrondis(true);
  SetLargeurBordAffichage(6);
  Arrondi().SetBordure(true);
  Arrondi().SetLargeurBordure(3);
  const core::Integer gris = core::kJeuxCouleursSouris.CouleurFoncee;
  KxSkinInformations().SetOnInitialiseSkinData([this, gris](TKxbsSkinData* s) {
    if (s) SetCouleurFond(s->SkinJeuxCouleurs().CouleurLight);
    Arrondi().CouleurBordure().SetCouleurActive(gris);
    Arrondi().CouleurBordure().SetCouleurInactive(gris);
    PlacerBoutons();
  });
  TKxbsSkinData* s = KxSkinInformations().GetKxSkinData();
  const core::TJeuxCouleurs& j = s ? s->SkinJeuxCouleurs() : core::kJeuxCouleursSouris;
  SetCouleurTitre(j.CouleurClaire);
  SetCouleurFond(j.CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(j.CouleurFoncee);
  Arrondi().CouleurBordure().SetCouleurInactive(j.CouleurFoncee);
  FEmpilable = false;
}

void TKxCustomMessage::SurAffichage() { InitialiserFocus(); }

void TKxCustomMessage::InitialiserFocus() {
  if (Boutons() == TKxBDBoutons{B::KxBFermer})
    SetBoutonFocused(B::KxBFermer);
  else if (Boutons().Contient(B::KxBYes))
    SetBoutonFocused(B::KxBYes);
}

bool TKxCustomMessage::Afficher(bool aTraiter) {
  TFileMessages& f = File();
  if ((f.Affiches == 0 && aTraiter) || !FEmpilable) {
    ++f.Affiches;
    ShowModal();
    --f.Affiches;
    // Freed once the caller is back in the event loop.
    deleteLater();
    if (TKxCustomMessage* suivant = Retirer()) suivant->Afficher(true);
  } else {
    f.EnAttente.emplace_back(this);
  }
  return false;
}

void TKxCustomMessage::AfficherLesMessages() {
  if (File().Affiches != 0) return;
  if (TKxCustomMessage* m = Retirer()) m->Afficher(true);
}

int TKxCustomMessage::NombreMessagesAffiches() { return File().Affiches; }
size_t TKxCustomMessage::NombreMessagesEnAttente() { return File().EnAttente.size(); }

void TKxMessagesInformations::CreerMessageInformation(QWidget* AOwner, const QString& ATitre,
                                                      TKxbsSkinData* AKxbsSkinData,
                                                      const TClasseCadre& AClassOfFrame) {
  InitialiserMessage(AOwner, {B::KxBFermer}, AKxbsSkinData, AClassOfFrame, ATitre);
  SetBoutonFermerTitre(true);
}

void TKxMessagesInformations::InitialiserFocus() { SetBoutonFocused(B::KxBFermer); }

void TKxCustomInformation::InitialiserApparence() {
  TKxMessagesInformations::InitialiserApparence();
  SetCouleurTitre(core::CouleurDepuisRRGGBB(kTitreInformation));
  FEmpilable = true;
}

void TKxCustomInformation::InitialiserImage() {
  SetImage(ChargerGraphiqueDepuisRessource(TClasseGraphique::Png, "MessageInformationIcone"));
}

TKxInformation::TKxInformation(QWidget* AOwner) : TKxCustomInformation(AOwner, TConstructionDifferee{}) {
  CreerMessageInformation(AOwner, TitreAvecApplication(QStringLiteral("Information"), false), nullptr, {});
}

TKxInformation::TKxInformation(QWidget* AOwner, const TClasseCadre& AClassOfFrame, TKxbsSkinData* AKxbsSkinData)
    : TKxCustomInformation(AOwner, TConstructionDifferee{}) {
  CreerMessageInformation(AOwner, TitreAvecApplication(QStringLiteral("Information"), false), AKxbsSkinData,
                          AClassOfFrame);
}

void TKxcustomConfirmation::InitialiserApparence() {
  TKxCustomMessage::InitialiserApparence();
  SetCouleurTitre(core::CouleurDepuisRRGGBB(kTitreConfirmation));
  FEmpilable = false;
}

void TKxcustomConfirmation::InitialiserImage() { SetImage(ImageObligatoire("MessageConfirmationIcone")); }

TKxConfirmation::TKxConfirmation(QWidget* AOwner) : TKxcustomConfirmation(AOwner, TConstructionDifferee{}) {
  InitialiserMessage(AOwner, {B::KxBYes, B::KxBNo}, nullptr, {},
                     TitreAvecApplication(QStringLiteral("Confirmation"), false));
}

TKxConfirmation::TKxConfirmation(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons,
                                 const TClasseCadre& AClassOfFrame, TKxbsSkinData* AKxbsSkinData)
    : TKxcustomConfirmation(AOwner, TConstructionDifferee{}) {
  InitialiserMessage(AOwner, ASerieBoutons, AKxbsSkinData, AClassOfFrame,
                     TitreAvecApplication(QStringLiteral("Confirmation"), false));
}

void TKxCustomMrFiche::InitialiserApparence() {
  TKxMessagesInformations::InitialiserApparence();
  SetCouleurTitre(core::CouleurDepuisRRGGBB(kTitreMrFiche));
  FEmpilable = false;
}

void TKxCustomMrFiche::InitialiserImage() {
  // A bitmap narrower than four images gives an empty picture.
  const QImage planche = ImageObligatoire("MonsieurFiche");
  SetImage(planche.width() >= 4 * 18 ? planche.copy(3 * 18, 0, 18, 18) : QImage());
  RetaillerBoite();
}

TKxMrFiche::TKxMrFiche(QWidget* AOwner) : TKxCustomMrFiche(AOwner, TConstructionDifferee{}) {
  CreerMessageInformation(AOwner, QString(), nullptr, {});
}

TKxMrFiche::TKxMrFiche(QWidget* AOwner, const QString& ATitre, const TClasseCadre& AClassOfFrame,
                       TKxbsSkinData* AKxbsSkinData)
    : TKxCustomMrFiche(AOwner, TConstructionDifferee{}) {
  CreerMessageInformation(AOwner, ATitre, AKxbsSkinData, AClassOfFrame);
}

}  // namespace desktop::widgets
