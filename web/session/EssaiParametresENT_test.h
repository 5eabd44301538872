#pragma once
// The single sign-on settings of a test: a real settings object over an
// in-memory document (nothing written to disk), registered for as long as
// the object lives.
#include "core/DictionnaireExtensions.h"
#include "platform/Xml.h"
#include "web/protocol/ParametresENT.h"

namespace web::session::essai {

class TPersistanceMemoire : public core::TObjetInterfacable, public virtual core::IPersistanceParametresApplicatif {
 public:
  TPersistanceMemoire() : core::TObjetInterfacable(true) { FDocument.CreerRacine(u"CONFIGURATION"); }
  platform::NoeudXml GetNodeRoot() override { return FDocument.Racine(); }
  bool EcrireFichier() override { return true; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IPersistanceParametresApplicatif>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  platform::DocumentXml FDocument;
};

class TParametresENTEssai {
 public:
  TParametresENTEssai()
      : FPersistance(core::CreerRef<TPersistanceMemoire>()),
        FParametres(core::CreerRef<web::protocol::TParametresENT>(
            core::TRef<core::IPersistanceParametresApplicatif>(FPersistance))) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        web::protocol::IGestionParametresENT::IID, static_cast<web::protocol::IGestionParametresENT*>(FParametres.Get()));
  }
  ~TParametresENTEssai() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(web::protocol::IGestionParametresENT::IID);
  }
  TParametresENTEssai(const TParametresENTEssai&) = delete;
  TParametresENTEssai& operator=(const TParametresENTEssai&) = delete;
  web::protocol::TParametresENT* operator->() const { return FParametres.Get(); }

 private:
  core::TRef<TPersistanceMemoire> FPersistance;
  core::TRef<web::protocol::TParametresENT> FParametres;
};

}  // namespace web::session::essai
