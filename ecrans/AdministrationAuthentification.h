#pragma once
// The super-user login asked before a settings screen opens. Until the
// interactive program has its login dialog, the registered stand-in refuses
// every request and writes each refusal to the application trace.
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace app {
class TCustomJournal;
}

namespace ecrans {

struct IAdministrationAuthentification : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{2196820A-5081-4A81-9F2E-1947E16FDAC7}");
  virtual bool AuthentifierSuperUtilisateur() = 0;
};

class TAdministrationAuthentificationRefusee : public core::TObjetInterfacable,
                                               public virtual IAdministrationAuthentification {
 public:
  // AJournal null: the application's trace when there is an application.
  explicit TAdministrationAuthentificationRefusee(app::TCustomJournal* AJournal = nullptr);
  bool AuthentifierSuperUtilisateur() override;
  core::Integer NombreRefus() const { return FNombreRefus; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  app::TCustomJournal* FJournal;
  core::Integer FNombreRefus = 0;
};

// The registered login, or null.
core::TRef<IAdministrationAuthentification> ObtenirAdministrationAuthentification();
// Asks the registered login; false when none is registered.
bool AuthentifierSuperUtilisateur();

}  // namespace ecrans
