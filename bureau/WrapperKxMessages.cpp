#include "bureau/WrapperKxMessages.h"

#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "bureau/GestionSkin.h"
#include "bureau/KxMessagesAvecDelai.h"
#include "bureau/KxMessagesNCheckBox.h"

namespace bureau {

namespace {

using G = core::TZkTMsgDlgType;
using B = TKxBDBouton;

QString Q(const core::String& s) { return QString::fromStdU16String(s); }

bool AvecTitreMessage(G g) { return g == G::MDTAlerte || g == G::MDTConfirmation || g == G::MDTInformation; }

// Shows the dialog and reads its answer; frees it when it says so.
core::Integer AfficherEtLiberer(TKxCustomBoiteDeDialogue* d, bool deSuite) {
  const QPointer<TKxCustomBoiteDeDialogue> garde(d);
  const bool liberer = d->Afficher(deSuite);
  const core::Integer r = garde ? core::BoutonEnModalResult(garde->DernierBoutonClique()) : core::mrNone;
  if (liberer) delete garde.data();
  return r;
}

core::Integer AvecControle(const core::String& titre, G genre, const TKxBDBoutons& boutons, QWidget* controle,
                           bool deSuite, TKxbsSkinData* skin) {
  const TClasseCadre cadre = ClasseCadre<TKxFrame>();
  TKxCustomBoiteDeDialogue* d;
  switch (genre) {
    case G::MDTAlerte:
    case G::MDTInformation: d = new TKxInformation(nullptr, cadre, skin); break;
    case G::MDTConfirmation: d = new TKxConfirmation(nullptr, boutons, cadre, skin); break;
    case G::MDTAide: d = new TKxMrFiche(nullptr, Q(titre), cadre, skin); break;
    default: d = new TKxSkinBoiteDeDialogue(nullptr, boutons, Q(titre), cadre, skin);
  }
  d->SetClientHeight(controle->height());
  d->SetClientWidth(controle->width());
  QWidget* ancienParent = controle->parentWidget();
  const bool visible = !controle->isHidden();
  const QRect place = controle->geometry();
  QWidget* contenu = d->Cadre()->Contenu();
  auto* disposition = new QVBoxLayout(contenu);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(controle);
  controle->show();
  const QPointer<TKxCustomBoiteDeDialogue> garde(d);
  const bool liberer = d->Afficher(deSuite);
  const core::Integer r = garde ? core::BoutonEnModalResult(garde->DernierBoutonClique()) : core::mrNone;
  // Back under its parent before the dialog may go.
  if (garde) disposition->removeWidget(controle);
  controle->setParent(ancienParent);
  controle->setGeometry(place);
  controle->setVisible(visible);
  if (liberer) delete garde.data();
  return r;
}

}  // namespace

TKxbsSkinData* SkinDataDesMessages() {
  const auto gestion = ObtenirGestionSkin();
  if (!gestion) return nullptr;
  try {
    return gestion->GetSkinData(1);
  } catch (...) {
    return nullptr;
  }
}

core::Integer AfficherBoiteMessageParDefaut(bool AAfficher, const core::String& AMessage, const core::String& ATitre,
                                            core::TZkTMsgDlgType AGenre, core::Byte ABoutons, void* AControle,
                                            core::Integer, core::Integer, core::Integer, bool AAfficherDeSuite) {
  if (!AAfficher) return AGenre == G::MDTInformation || AGenre == G::MDTAide ? core::mrOk : core::mrYes;
  TKxbsSkinData* skin = SkinDataDesMessages();
  const TKxBDBoutons boutons = core::BoutonsDepuisBits(ABoutons);
  if (AControle) return AvecControle(ATitre, AGenre, boutons, static_cast<QWidget*>(AControle), AAfficherDeSuite, skin);
  TKxCustomBoiteDeDialogue* d;
  IKxMessagesNCheckBox* m;
  switch (AGenre) {
    case G::MDTAlerte:
    case G::MDTInformation: {
      auto* i = new TKxInformationNCheckBox(nullptr, skin);
      d = i;
      m = i;
      break;
    }
    case G::MDTConfirmation: {
      auto* c = new TKxConfirmationNCheckBox(nullptr, boutons, skin);
      d = c;
      m = c;
      break;
    }
    case G::MDTAide: {
      auto* f = new TKxMrFicheNCheckBox(nullptr, Q(ATitre), skin);
      d = f;
      m = f;
      break;
    }
    default: {
      auto* b = new TKxSkinBoiteDeDialogueNCheckBox(nullptr, boutons, Q(ATitre), skin);
      d = b;
      m = b;
    }
  }
  if (AvecTitreMessage(AGenre)) m->SetTitreMessage(Q(ATitre));
  m->SetTexteMessage(Q(AMessage));
  return AfficherEtLiberer(d, AAfficherDeSuite);
}

void AfficherMessageAvecDelaiParDefaut(const core::String& AMessage, const core::String& ATitre, core::Cardinal ADelai,
                                       core::TZkTMsgDlgType AGenre, core::Byte ABoutons, core::Integer,
                                       bool AAfficherDeSuite) {
  TKxbsSkinData* skin = SkinDataDesMessages();
  const TKxBDBoutons boutons = core::BoutonsDepuisBits(ABoutons);
  TKxCustomBoiteDeDialogue* d;
  IKxMessagesNCheckBox* m;
  IKxMessagesAvecDelai* delai;
  switch (AGenre) {
    case G::MDTAlerte:
    case G::MDTInformation: {
      auto* i = new TKxInformationNCheckBoxAvecDelai(nullptr, skin);
      d = i;
      m = i;
      delai = i;
      break;
    }
    case G::MDTConfirmation: {
      auto* c = new TKxConfirmationNCheckBoxAvecDelai(nullptr, boutons, skin);
      d = c;
      m = c;
      delai = c;
      break;
    }
    case G::MDTAide: {
      auto* f = new TKxMrFicheNCheckBoxAvecDelai(nullptr, Q(ATitre), skin);
      d = f;
      m = f;
      delai = f;
      break;
    }
    default: {
      auto* b = new TKxSkinBoiteDeDialogueNCheckBoxAvecDelai(nullptr, boutons, Q(ATitre), skin);
      d = b;
      m = b;
      delai = b;
    }
  }
  if (ADelai > 0) delai->SetDelai(ADelai);
  if (AvecTitreMessage(AGenre)) m->SetTitreMessage(Q(ATitre));
  m->SetTexteMessage(Q(AMessage));
  AfficherEtLiberer(d, AAfficherDeSuite);
}

void InstallerMessagesBureau() {
  core::RoutineAfficherBoiteMessage() = &AfficherBoiteMessageParDefaut;
  core::RoutineAfficherMessageAvecDelai() = &AfficherMessageAvecDelaiParDefaut;
  core::InstallerCrochetsMessages([] { return core::Integer(TKxCustomMessage::NombreMessagesAffiches()); },
                                  [] { TKxCustomMessage::AfficherLesMessages(); });
}

}  // namespace bureau
