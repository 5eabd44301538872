#pragma once
// The four services of the users base, which the database server runs for
// its clients (client kind 16 sees them): each creates a row from the values
// given and answers its number, or deletes one; the users service also
// sets a user's password. Logins are stored trimmed, upper case and encoded;
// a new user has the encoded empty password. Deleting a profile, a group or
// a user deletes its assignments first, in one transaction; built-in users
// and groups are not deleted.
#include <span>

#include "model/contracts/Contrats.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "services/shared/RegistreServices.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

inline constexpr Cardinal kVisibiliteBaseUtilisateurs = 16;  // client kind 16 only

template <class C>
class TServiceUtiDe : public TServiceDe<TServiceMarvix, C, kVisibiliteBaseUtilisateurs> {
 public:
  using TServiceDe<TServiceMarvix, C, kVisibiliteBaseUtilisateurs>::TServiceDe;
  model::shared::TBaseXiUtilisateurs& BaseUTI() const {
    return dynamic_cast<model::shared::TBaseXiUtilisateurs&>(*this->FBaseXiQDR);
  }
};

class TServiceProfilServeur : public TServiceUtiDe<model::contracts::IServiceProfilServeur> {
 public:
  using TServiceUtiDe::TServiceUtiDe;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, Cardinal APort, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroProfilServeur) override;
};

class TServiceUtilisateur : public TServiceUtiDe<model::contracts::IServiceUtilisateur> {
 public:
  using TServiceUtiDe::TServiceUtiDe;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, const String& ALogin, model::shared::TypeGenreUtilisateur AGenre,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroUtilisateur) override;
  // Stores the encoded password as given; a missing user raises.
  void ModifierMotDePasse(Cardinal ANumeroUtilisateur, const core::TypeMotDePasseCrypte& AMotDePasse) override;
};

class TServiceGroupeUtilisateurs : public TServiceUtiDe<model::contracts::IServiceGroupeUtilisateurs> {
 public:
  using TServiceUtiDe::TServiceUtiDe;
  [[nodiscard]] TRef<core::IResultat> Creer(model::shared::TypeAutorisationGroupe AAutorisation, const String& ANom,
                                            const model::shared::TypeDroits& ADroits, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroGroupeUtilisateurs) override;
};

class TServiceAffectationUtilisateur : public TServiceUtiDe<model::contracts::IServiceAffectationUtilisateur> {
 public:
  using TServiceUtiDe::TServiceUtiDe;
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroProfilServeur, Cardinal ANumeroUtilisateur,
                                            Cardinal ANumeroGroupeUtilisateurs, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroAffectationUtilisateur) override;
};

// The four services, in that order.
std::span<const TEntreeRegistre> ServicesLocauxUtilisateurs();

class TProxiesServicesLocauxUtilisateurs : public objectdb::TListeProxiesServicesInvocables {
 public:
  // Neither base is owned; both outlive the list.
  TProxiesServicesLocauxUtilisateurs(model::shared::TBaseXiUtilisateurs* ABaseXi, objectdb::TNetBase* ANetBase) {
    CreerServicesDuRegistre(ServicesLocauxUtilisateurs(), *this, ABaseXi, ANetBase);
  }
  ~TProxiesServicesLocauxUtilisateurs() override { Vider(); }
};

}  // namespace services::shared
