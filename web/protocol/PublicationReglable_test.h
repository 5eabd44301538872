#pragma once
// A publication manager for tests: the site is published, and the spaces in
// Publies are. Register it with Enregistrer, remove it with Retirer.
#include "core/DictionnaireExtensions.h"
#include "core/ObjetInterfacable.h"
#include "webserver/PublicationServeurHttp.h"

namespace web::protocol::test {

class TPublicationReglable : public core::TObjetInterfacable, public virtual webserver::IGestionPublicationServeurHttp {
 public:
  TPublicationReglable() : core::TObjetInterfacable(true) {}
  bool GetSitePublie() override { return true; }
  bool EspacePublie(webserver::TypeGenreEspace AGenre) override { return Publies.Contient(AGenre); }
  webserver::TypeGenresEspace Publies;

  static core::TRef<TPublicationReglable> Enregistrer() {
    auto p = core::CreerRef<TPublicationReglable>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(webserver::IGestionPublicationServeurHttp::IID,
                                                            static_cast<webserver::IGestionPublicationServeurHttp*>(p.Get()));
    return p;
  }
  static void Retirer() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(webserver::IGestionPublicationServeurHttp::IID);
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<webserver::IGestionPublicationServeurHttp>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace web::protocol::test
