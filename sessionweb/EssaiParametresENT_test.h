#pragma once
// The single sign-on settings of a test: a real settings object over an
// in-memory document (nothing written to disk), registered for as long as
// the object lives.
#include "core/DictionnaireExtensions.h"
#include "platform/Xml.h"
#include "webclient/ParametresENT.h"

namespace sessionweb::essai {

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
        FParametres(core::CreerRef<webclient::TParametresENT>(
            core::TRef<core::IPersistanceParametresApplicatif>(FPersistance))) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        webclient::IGestionParametresENT::IID, static_cast<webclient::IGestionParametresENT*>(FParametres.Get()));
  }
  ~TParametresENTEssai() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(webclient::IGestionParametresENT::IID);
  }
  TParametresENTEssai(const TParametresENTEssai&) = delete;
  TParametresENTEssai& operator=(const TParametresENTEssai&) = delete;
  webclient::TParametresENT* operator->() const { return FParametres.Get(); }

 private:
  core::TRef<TPersistanceMemoire> FPersistance;
  core::TRef<webclient::TParametresENT> FParametres;
};

}  // namespace sessionweb::essai
