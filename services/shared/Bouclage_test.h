#pragma once
// Two sides of a fixture joined by the in-process loopback: the server's
// list published, the client's loaded from it as the web server (client
// kind 8); what the loading refused is kept in Journal.
#include <memory>
#include <string>
#include <vector>

#include "objectdb/Interlocuteurs.h"
#include "serverlink/InvocationService.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"

namespace services::essai {

struct TBouclage {
  TBouclage();
  ~TBouclage();
  // Each side's list and its base's serialisation context.
  template <class C>
  void Relier(C& AServeur, C& AClient) {
    serverlink::PublierGestionProxies(AServeur.Liste);
    Local.FContexteSerialisation = Contexte(AServeur);
    Lien = core::CreerRef<serverlink::TLienBouclage>(
        &Local, std::vector<core::TClasse>{serverlink::TOrdreInvocationService::ClasseStatique()});
    Distant = std::make_unique<objectdb::TInterlocuteurServeur>(core::TRef<objectdb::ICommuniquantReseau>(Lien), 1);
    Distant->FContexteSerialisation = Contexte(AClient);
    Serveur = &AServeur.Liste;
    serverlink::SetJournalInvocation([this](const std::string& l) { Journal.push_back(l); });
    serverlink::ChargerProxies(AClient.Liste, Invocateur());
    serverlink::SetJournalInvocation(nullptr);
  }
  template <class C>
  static core::TRef<core::IInterface> Contexte(C& ACote) {
    return core::TRef<core::IInterface>(
        static_cast<objectdb::IContexteSerialisation*>(ACote.Net.ContexteSerialisation()));
  }
  core::TRef<objectdb::IInvocateurService> Invocateur(core::Cardinal ATypeDeClient = 8);

  objectdb::TListeProxiesServicesInvocables* Serveur = nullptr;
  objectdb::TInterlocuteurLocal Local;
  core::TRef<serverlink::TLienBouclage> Lien;
  std::unique_ptr<objectdb::TInterlocuteurServeur> Distant;
  std::vector<std::string> Journal;
};

}  // namespace services::essai
