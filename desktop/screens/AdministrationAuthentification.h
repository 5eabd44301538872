#pragma once
// The super-user login asked before the main window changes anything: the
// password of the account "SPR" of the users base, typed in the skinned
// login dialog (three attempts). The application registers the detached
// TAdminServeurAuthentification at start-up; the window reaches it through
// the extension registry, so that tests can register another in its place.
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace desktop::screens {

struct IAdministrationAuthentification : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{2196820A-5081-4A81-9F2E-1947E16FDAC7}");
  // True once the super-user's password was given (false on Cancel or after
  // three failures).
  virtual bool AuthentifierSuperUtilisateur() = 0;
  // True when the super-user row exists and its password has more than 7
  // characters.
  virtual bool VerifierAffectationMotDePasseSPR() = 0;
};

class TAdminServeurAuthentification : public core::TObjetInterfacable,
                                      public virtual IAdministrationAuthentification {
 public:
  TAdminServeurAuthentification() : core::TObjetInterfacable(true) {}
  bool AuthentifierSuperUtilisateur() override;
  bool VerifierAffectationMotDePasseSPR() override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// Registers a TAdminServeurAuthentification under IAdministrationAuthentification
// unless something is registered there already; the registry holds it.
void InstallerAuthentificationSuperUtilisateur();

// The registered login, or null.
core::TRef<IAdministrationAuthentification> ObtenirAdministrationAuthentification();
// Asks the registered login; false when none is registered.
bool AuthentifierSuperUtilisateur();

}  // namespace desktop::screens
