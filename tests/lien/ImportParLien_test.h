#pragma once
// A teacher base handed back as the teacher's desktop client does it, on a
// link bench: the base made from the simulated server's school, the teacher
// logged in to that server under a users-base account of his own (made for
// him when missing) and the server's import data service called; who he is
// comes from that login alone. The teacher's client stands for another
// process: it keeps its own interlocutor, and the bench's web server reads
// the server's broadcasts with its own all along.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basefiles/EssaiBaseBrisquet_test.h"
#include "compare/import/ServiceImportBrisquet.h"
#include "core/FluxSerialisable.h"
#include "formats/product/NetBaseVlq.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "objectdb/Interlocuteurs.h"
#include "platform/Texte.h"
#include "serverlink/CleLien.h"
#include "serverlink/KxClientServeur.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "services/product/RegistresServicesVlq.h"
#include "tests/lien/BancLien.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::lien {

// The server builds its local services at its start: the import service's
// creator goes in first.
struct TInstallationImport {
  TInstallationImport() { compare::import::InstallerServiceImportBrisquet(); }
  ~TInstallationImport() { services::product::InstallerCreateurServiceImportBrisquet(nullptr); }
};

// What the import service answered.
struct TReponseImport {
  core::TRef<core::IResultat> R;
  bool Reussi = false;
  core::TPossede<model::contracts::TVlqInfosFusionClient> Infos;
};

// A result tree as text, for the failure messages.
inline std::string Arbre(const core::TRef<core::IResultat>& R, int ANiveau = 0) {
  if (!R) return "<none>";
  std::string t = std::string(static_cast<size_t>(ANiveau) * 2, ' ') + (R->GetEstUneErreur() ? "E " : "A ") +
                  platform::U8(R->GetMessage());
  for (const auto& f : R->Fils()) t += "\n" + Arbre(f, ANiveau + 1);
  return t;
}

// For a fixture that holds the bench (BancImport).
class TImportParLien {
 protected:
  virtual ~TImportParLien() = default;
  virtual TBancLien& BancImport() = 0;

  model::queries::TBaseXiVlq* XiWebImport() {
    return BancImport().BaseWeb() ? BancImport().BaseWeb()->BaseXiVlq() : nullptr;
  }

  // The teacher base of the server's school, in Prof; AChanger edits it
  // before it is written.
  std::vector<uint8_t> BaseBrisquet(const std::function<void(model::queries::TBaseXiVlq&)>& AChanger) {
    using namespace std::chrono_literals;
    TBancLien& banc = BancImport();
    auto f = basefiles::essai::fe::Formateur();
    EXPECT_FALSE(banc.Serveur().NetBase().EcrireBase(f.get()));
    // Writing stamps the server's base with its date of last change, and the
    // server broadcasts that parameter: the web server applies it.
    const auto tampon = banc.Serveur().Base().ParametresPropriete()->DateDerniereModification();
    EXPECT_TRUE(banc.Pomper(
        [&] {
          auto* xi = XiWebImport();
          return xi && xi->ParametresPropriete()->DateDerniereModification() == tampon;
        },
        10s))
        << banc.Trace();
    Prof = basefiles::essai::FaireBaseBrisquet(basefiles::essai::fe::Octets(*f), 0);
    if (!AChanger) return Prof.Flux;
    AChanger(*Prof.Base->Xi);
    auto copie = Prof.Base->Net->CreateCopie();
    auto sortie = basefiles::essai::fe::Formateur();
    EXPECT_FALSE(copie->EcrireBase(sortie.get()));
    return basefiles::essai::fe::Octets(*sortie);
  }

  // A users-base account on the server with the teacher's product login,
  // in a group that may change the base; its login.
  core::TypeLoginCrypte CompteDuProfesseur(core::Cardinal AProfesseur) {
    auto& serveur = BancImport().Serveur();
    const core::TypeLoginCrypte login = serveur.Base().RequetesAuthentifiant()->GetLoginDeProfesseurNumero(AProfesseur);
    EXPECT_FALSE(core::LoginCrypteVersChaine(login).empty()) << "teacher " << AProfesseur << " has no login";
    std::string erreur;
    EXPECT_TRUE(serveur.ModifierCommeAutreClient(
        [&] {
          auto& uti = serveur.BaseUtilisateurs();
          if (uti.XiUtilisateur()->NumeroDeLogin(login) != 0) return;
          model::shared::TypeUtilisateur u;
          u.NomUtilisateur = u"Professeur " + core::String(platform::U16(std::to_string(AProfesseur)));
          u.Login = login;
          u.MotDePasse = core::ChaineVersMotDePasseCrypte(kMotDePasseProfesseur);
          const core::Cardinal n = uti.XiUtilisateur()->CreerCS(u);
          model::shared::TypeAffectationUtilisateur a;
          a.NumeroProfilServeur = uti.XiProfilServeur()->GetNumeroMonoProfil();
          a.NumeroGroupeUtilisateurs = uti.XiGroupeUtilisateurs()->NumeroArticleDeNom(u"CPE");
          a.NumeroUtilisateur = n;
          uti.XiAffectationUtilisateur()->CreerCS(a);
        },
        erreur))
        << erreur;
    return login;
  }

  // The teacher (Prof's owner by default) logs in to the simulated server
  // under his own account and calls the import service there.
  TReponseImport Importer(const std::vector<uint8_t>& AFlux, core::Cardinal AProfesseur = 0) {
    using namespace std::chrono_literals;
    TBancLien& banc = BancImport();
    const core::TypeLoginCrypte login = CompteDuProfesseur(AProfesseur ? AProfesseur : Prof.Proprietaire);
    TReponseImport r;
    std::string erreur;
    auto cle = serverlink::LireFichierCleLien(banc.Serveur().CheminCleLien(), erreur);
    EXPECT_TRUE(cle) << erreur;
    if (!cle) return r;
    auto client = std::make_unique<serverlink::TKxClientDonnees>(platform::BouclePrincipale());
    client->FCleLien = *cle;
    core::Integer ident = 0;
    bool annonce = false;
    std::optional<serverlink::TypeReponseLogin> reponse;
    client->SurCommunicationPrete = [&](core::Integer i) { ident = i; };
    client->SurReceptionHostServeur = [&](const serverlink::TypeEnvoiHostServeur&) { return annonce = true; };
    client->SurReponseLogin = [&](const serverlink::TypeReponseLogin& l) { reponse = l; };
    EXPECT_TRUE(client->DemarrerConnexionAuServeur(
        u"127.0.0.1", core::String(platform::U16(std::to_string(banc.Serveur().PortTcp())))));
    EXPECT_TRUE(banc.Pomper([&] { return ident != 0 && annonce; }, 10s));
    client->DemanderIdentification(ident, login, core::ChaineVersMotDePasseCrypte(kMotDePasseProfesseur));
    EXPECT_TRUE(banc.Pomper([&] { return reponse.has_value(); }, 10s));
    EXPECT_TRUE(reponse && reponse->Resultat == serverlink::TypeResultatReponseLogin::LoginOk);
    if (!reponse || reponse->Resultat != serverlink::TypeResultatReponseLogin::LoginOk) return r;
    {
      objectdb::TInterlocuteurServeur interlocuteur(core::TRef<objectdb::ICommuniquantReseau>(client.get()), ident);
      // Answers are read against the school's tables: the web server's copy has them.
      interlocuteur.FContexteSerialisation = core::TRef<core::IInterface>(
          static_cast<objectdb::IContexteSerialisation*>(banc.BaseWeb()->ContexteSerialisation()));
      serverlink::TProxiesBaseCliente ecole(&interlocuteur, serverlink::kTypeClientEtablissement,
                                            serverlink::kTypeBaseEtablissement);
      auto service = model::contracts::GetServiceImportBrisquet(ecole);
      EXPECT_TRUE(service);
      auto flux = core::Creer<core::TFluxSerialisable>();
      flux->Write(AFlux.data(), static_cast<core::Integer>(AFlux.size()));
      if (service) r.R = service->Importer(flux.get(), r.Reussi, r.Infos);
      ecole.Vider();
    }
    client.reset();
    return r;
  }

  static constexpr const char16_t* kMotDePasseProfesseur = u"cahier-2027";
  basefiles::essai::TBaseBrisquetEssai Prof;
};

}  // namespace tests::lien
