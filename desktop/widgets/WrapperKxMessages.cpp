#include "desktop/widgets/WrapperKxMessages.h"

#include <QPointer>
#include <QVBoxLayout>
#include <memory>
#include <type_traits>

#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxMessagesAvecDelai.h"
#include "desktop/widgets/KxMessagesNCheckBox.h"
#include "desktop/widgets/TexteQt.h"

namespace desktop::widgets {

namespace {

using G = core::TZkTMsgDlgType;
using B = TKxBDBouton;

// A built message box and its texts' and delay's access.
struct TMessage {
  TKxCustomBoiteDeDialogue* Boite = nullptr;
  IKxMessagesNCheckBox* Textes = nullptr;
  IKxMessagesAvecDelai* Delai = nullptr;
};
template <class T>
TMessage Construit(T* ABoite) {
  TMessage m{ABoite, ABoite, nullptr};
  if constexpr (std::is_base_of_v<IKxMessagesAvecDelai, T>) m.Delai = ABoite;
  return m;
}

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
  TMessage m;
  switch (AGenre) {
    case G::MDTAlerte:
    case G::MDTInformation: m = Construit(new TKxInformationNCheckBox(nullptr, skin)); break;
    case G::MDTConfirmation: m = Construit(new TKxConfirmationNCheckBox(nullptr, boutons, skin)); break;
    case G::MDTAide: m = Construit(new TKxMrFicheNCheckBox(nullptr, Q(ATitre), skin)); break;
    default: m = Construit(new TKxSkinBoiteDeDialogueNCheckBox(nullptr, boutons, Q(ATitre), skin));
  }
  if (AvecTitreMessage(AGenre)) m.Textes->SetTitreMessage(Q(ATitre));
  m.Textes->SetTexteMessage(Q(AMessage));
  return AfficherEtLiberer(m.Boite, AAfficherDeSuite);
}

void AfficherMessageAvecDelaiParDefaut(const core::String& AMessage, const core::String& ATitre, core::Cardinal ADelai,
                                       core::TZkTMsgDlgType AGenre, core::Byte ABoutons, core::Integer,
                                       bool AAfficherDeSuite) {
  TKxbsSkinData* skin = SkinDataDesMessages();
  const TKxBDBoutons boutons = core::BoutonsDepuisBits(ABoutons);
  TMessage m;
  switch (AGenre) {
    case G::MDTAlerte:
    case G::MDTInformation: m = Construit(new TKxInformationNCheckBoxAvecDelai(nullptr, skin)); break;
    case G::MDTConfirmation: m = Construit(new TKxConfirmationNCheckBoxAvecDelai(nullptr, boutons, skin)); break;
    case G::MDTAide: m = Construit(new TKxMrFicheNCheckBoxAvecDelai(nullptr, Q(ATitre), skin)); break;
    default: m = Construit(new TKxSkinBoiteDeDialogueNCheckBoxAvecDelai(nullptr, boutons, Q(ATitre), skin));
  }
  if (ADelai > 0) m.Delai->SetDelai(ADelai);
  if (AvecTitreMessage(AGenre)) m.Textes->SetTitreMessage(Q(ATitre));
  m.Textes->SetTexteMessage(Q(AMessage));
  AfficherEtLiberer(m.Boite, AAfficherDeSuite);
}

void InstallerMessagesBureau() {
  core::RoutineAfficherBoiteMessage() = &AfficherBoiteMessageParDefaut;
  core::RoutineAfficherMessageAvecDelai() = &AfficherMessageAvecDelaiParDefaut;
  core::InstallerCrochetsMessages([] { return core::Integer(TKxCustomMessage::NombreMessagesAffiches()); },
                                  [] { TKxCustomMessage::AfficherLesMessages(); });
}

}  // namespace desktop::widgets
