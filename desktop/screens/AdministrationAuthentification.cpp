#include "desktop/screens/AdministrationAuthentification.h"

#include <memory>

#include "desktop/widgets/GestionSkin.h"
#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "core/Type_MotDePasseCrypte.h"
#include "desktop/screens/PasswordDlgSkinee.h"
#include "linkmanager/NetUserSkinee.h"

namespace desktop::screens {

bool TAdminServeurAuthentification::AuthentifierSuperUtilisateur() {
  const desktop::widgets::TClasseFiche classe = [](QWidget* AOwner) -> QWidget* { return new TPasswordDlgSkinee(AOwner); };
  QWidget* fiche = nullptr;
  if (auto gestion = desktop::widgets::ObtenirGestionSkin())
    fiche = gestion->CreerFiche(classe, nullptr, 1);
  else
    fiche = classe(nullptr);
  // Freed on every way out, an exception's included.
  std::unique_ptr<TPasswordDlgSkinee> dialogue(static_cast<TPasswordDlgSkinee*>(fiche));
  core::Cardinal numero = 0;
  return dialogue->LoginDialog(core::Traduire(u"EcnServeurPrincipalConnectionAdministrateur"), u"SPR", u"", numero,
                               true, true, false) != 0;
}

bool TAdminServeurAuthentification::VerifierAffectationMotDePasseSPR() {
  core::TypeMotDePasseCrypte motDePasse;
  linkmanager::MotDePasseUtilisateurConnecte(motDePasse);
  return core::MotDePasseCrypteVersChaine(motDePasse).size() > 7;
}

bool TAdminServeurAuthentification::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IAdministrationAuthentification>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void InstallerAuthentificationSuperUtilisateur() {
  if (ObtenirAdministrationAuthentification()) return;
  auto admin = core::CreerRef<TAdminServeurAuthentification>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                           static_cast<IAdministrationAuthentification*>(admin.Get()));
}

core::TRef<IAdministrationAuthentification> ObtenirAdministrationAuthentification() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IAdministrationAuthentification>(
      IAdministrationAuthentification::IID);
}

bool AuthentifierSuperUtilisateur() {
  const auto a = ObtenirAdministrationAuthentification();
  return a && a->AuthentifierSuperUtilisateur();
}

}  // namespace desktop::screens
