#pragma once
// The web server's base factory: the pair of a rank is a product in-memory
// base and a TVlqNetBaseServeurHttp over it (the product's control class
// with parameters, no work-session class, the application's events
// manager, this factory as the base's personalisation).
//
// InstallerProxies gives a base its service lists: the web server's remote
// list and the product's local registry; the local proxies of the
// establishments' and the disciplines' services, which run in this process
// only, are copied into the remote list (only those the local registry
// has), then both lists go to the base.
//
// InstallerBaseServeurHttp, run by the program at start-up, puts the pair
// of rank 0 into the base list with this factory, and lets the web pages
// make the download of a file they show a priority of the published base's
// cache (InstallerPrioriteFichiersAffiches), and makes the application
// options decide whether the server's backup is imposed
// (InstallerSauvegardeServeurImposee).
#include "app/ListeNetBases.h"
#include "core/InterfacesApplication.h"

namespace objectdb {
class TInterlocuteur;
}

namespace basefiles {

inline constexpr core::TGUID kServicesEtablissementsLocaux = core::GuidDe("{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}");
inline constexpr core::TGUID kServicesDisciplinesLocaux = core::GuidDe("{FB24387D-7F20-4B21-8861-585EA78C2DFC}");

class TInstanciateurBaseServeurHttp : public app::TCustomInstanciateurBase,
                                      public objectdb::IPersonnalisationNetBase {
 public:
  void InstancierBase(core::Cardinal ARang, std::unique_ptr<objectdb::TBaseXi>& ABaseXi,
                      app::TNetBaseDetenue& ANetBase) override;
  core::TRef<objectdb::IListeNetFormatterClass> GetListeNetFormatterClass() override;
  void SurOuvertureBase(objectdb::TNetBase& ANetBase) override { app::TCustomInstanciateurBase::SurOuvertureBase(ANetBase); }
  void SurChargementDepuisStream(objectdb::TNetBase& ANetBase) override {
    app::TCustomInstanciateurBase::SurChargementDepuisStream(ANetBase);
  }
  void SurFermetureBase(objectdb::TNetBase& ANetBase) override { app::TCustomInstanciateurBase::SurFermetureBase(ANetBase); }

  // The lists of a base attached to its in-memory product base, its tables
  // declared (created or loaded: the local services bind to them); the
  // remote one reaches the database server through AInterlocuteur.
  static void InstallerProxies(objectdb::TNetBase& ABase, objectdb::TInterlocuteur* AInterlocuteur);
  // The same with a remote list already made.
  static void InstallerProxies(objectdb::TNetBase& ABase, objectdb::PListeProxies ADistants);

 private:
  core::TRef<objectdb::IListeNetFormatterClass> FListeFormatters;
};

// The copy of the two local services' proxies that ALocaux holds.
void CopierProxiesLocauxServeurHttp(const objectdb::TListeProxiesServicesInvocables& ALocaux,
                                    objectdb::TListeProxiesServicesInvocables& ADistants);

std::vector<core::TGUID> InstallerBaseServeurHttp(core::IPersistanceParametresApplicatif& APersistance);
// The base's backup and archive settings stay as they are while the
// application options forbid changing the server's backup.
void InstallerSauvegardeServeurImposee();
// Without a published base of this factory, a priority asks nothing.
void InstallerPrioriteFichiersAffiches();

}  // namespace basefiles
