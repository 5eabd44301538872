#include "web/protocol/THttpThreadSaisieClientLeger.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "model/contracts/Contrats.h"
#include "model/contracts/DescripteursContrats.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "web/protocol/CaptureDebug.h"

namespace web::protocol {

using core::String;

namespace {

// The dynamic class of an exception, without its namespaces.
String NomClasse(const std::exception& AErreur) {
  const char* brut = typeid(AErreur).name();
  int etat = 0;
  char* nom = abi::__cxa_demangle(brut, nullptr, nullptr, &etat);
  std::string s = (etat == 0 && nom) ? nom : brut;
  std::free(nom);
  const size_t fin = s.rfind("::", s.find('<'));
  return platform::Utf8VersUtf16(fin == std::string::npos ? s : s.substr(fin + 2));
}

// An input's text as a trace may show it: passwords, keys and challenges
// masked (a password change travels as an input).
String TexteTracable(const String& AXml) {
  std::string texte = MasquerSecretsXml(AXml);
  while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r')) texte.pop_back();
  return platform::Utf8VersUtf16(texte);
}

}  // namespace

// One hand-over of an input to the main thread, shared by the worker and the
// posted message, which may outlive the worker's wait.
struct THttpThreadSaisieClientLeger::TRemise {
  enum class Etat { Attente, EnCours, Faite, Abandonnee, Differee };
  std::mutex Verrou;
  std::condition_variable Condition;
  Etat EtatRemise = Etat::Attente;
  bool Arret = false;
};

THttpThreadSaisieClientLeger::THttpThreadSaisieClientLeger(THttpBufferSaisieClientLeger& ABuffer, TypePoster APoster,
                                                           TypeTraitement ATraitement, TypeTrace ATrace)
    : FBuffer(ABuffer), FPoster(std::move(APoster)), FTraitement(std::move(ATraitement)), FTrace(std::move(ATrace)) {
  if (!FTrace) FTrace = TracerSaisie;
  FBuffer.SurEcriture([this] { ResumeThread(); });
  FThread = std::thread([this] { Execute(); });
}

THttpThreadSaisieClientLeger::~THttpThreadSaisieClientLeger() {
  FBuffer.SurEcriture(nullptr);
  Arreter();
  if (FThread.joinable()) FThread.join();
}

void THttpThreadSaisieClientLeger::Reveiller() {
  if (FBuffer.RequeteALire()) ResumeThread();
}

void THttpThreadSaisieClientLeger::ResumeThread() {
  {
    std::lock_guard verrou(FVerrou);
    FSignal = true;
  }
  FCondition.notify_all();
}

void THttpThreadSaisieClientLeger::Arreter() {
  std::shared_ptr<TRemise> remise;
  {
    std::lock_guard verrou(FVerrou);
    FEstVivant = false;
    remise = FRemiseCourante;
  }
  FCondition.notify_all();
  if (!remise) return;
  {
    std::lock_guard verrou(remise->Verrou);
    remise->Arret = true;
  }
  remise->Condition.notify_all();
}

void THttpThreadSaisieClientLeger::Attendre() {
  std::unique_lock verrou(FVerrou);
  FCondition.wait(verrou, [this] { return FSignal || !FEstVivant; });
  FSignal = false;
}

void THttpThreadSaisieClientLeger::Execute() {
  while (FEstVivant) {
    try {
      if (!FBuffer.RequeteALire()) {
        Attendre();
        continue;
      }
      String xml;
      model::contracts::TDictionnaireFlux* flux = nullptr;
      if (!FBuffer.LireRequete(xml, flux)) continue;
      if (!RemettreAuThreadPrincipal(xml, flux)) break;
      FBuffer.SupprimerRequete();
      ++FNbRequetesTraitees;
      xml.clear();
      flux = nullptr;
      std::unique_lock verrou(FVerrou);
      FCondition.wait_for(verrou, std::chrono::milliseconds(1), [this] { return !FEstVivant; });
    } catch (const std::exception&) {
      // The loop goes on with the next input.
    }
  }
}

bool THttpThreadSaisieClientLeger::RemettreAuThreadPrincipal(const String& AXml,
                                                              model::contracts::TDictionnaireFlux* AFlux) {
  using Etat = TRemise::Etat;
  auto remise = std::make_shared<TRemise>();
  {
    std::lock_guard verrou(FVerrou);
    remise->Arret = !FEstVivant;
    FRemiseCourante = remise;
  }
  // Inside a handler that turns the loop while it waits (a synchronous call
  // to the database server), applying would nest a second call into that
  // wait, which the link refuses, and the input would be lost: the message
  // then hands the input back and the worker posts it again after its pause.
  const auto poster = [this, remise, AXml, AFlux] {
    FPoster([this, remise, AXml, AFlux] {
      {
        std::lock_guard verrou(remise->Verrou);
        if (remise->EtatRemise == Etat::Abandonnee) return;
        if (platform::BoucleEvenements::ProfondeurTours() > 1) {
          remise->EtatRemise = Etat::Differee;
          remise->Condition.notify_all();
          return;
        }
        remise->EtatRemise = Etat::EnCours;
      }
      Appliquer(AXml, AFlux);
      {
        std::lock_guard verrou(remise->Verrou);
        remise->EtatRemise = Etat::Faite;
      }
      remise->Condition.notify_all();
    });
  };
  poster();
  bool faite = false;
  {
    std::unique_lock verrou(remise->Verrou);
    for (;;) {
      // Once started on the main thread the application is waited for: that
      // thread is then busy with it, not stopping.
      remise->Condition.wait(verrou, [&] {
        return remise->EtatRemise == Etat::Faite || remise->EtatRemise == Etat::Differee ||
               (remise->Arret && remise->EtatRemise == Etat::Attente);
      });
      if (remise->EtatRemise != Etat::Differee) break;
      remise->EtatRemise = Etat::Attente;
      if (remise->Condition.wait_for(verrou, std::chrono::milliseconds(1), [&] { return remise->Arret; })) break;
      verrou.unlock();
      poster();
      verrou.lock();
    }
    faite = remise->EtatRemise == Etat::Faite;
    if (!faite) remise->EtatRemise = Etat::Abandonnee;
  }
  {
    std::lock_guard verrou(FVerrou);
    FRemiseCourante.reset();
  }
  if (!faite) FTrace(u"TraiterSaisie> [Arret] saisie non transmise;\n" + TexteTracable(AXml) + u"\n");
  return faite;
}

void THttpThreadSaisieClientLeger::Appliquer(const String& AXml, model::contracts::TDictionnaireFlux* AFlux) {
  try {
    if (FTraitement) FTraitement(AXml, AFlux);
  } catch (const std::exception& e) {
    FTrace(u"TraiterSaisie> [Erreur] " + NomClasse(e) + u"; " + platform::Utf8VersUtf16(e.what()) + u";\n" +
           TexteTracable(AXml) + u"\n");
  }
}

THttpThreadSaisieClientLeger::TypeTraitement TraiterSaisiesParService(
    std::function<objectdb::TListeProxiesServicesInvocables*()> AProxies) {
  return [AProxies = std::move(AProxies)](const String& AXml, model::contracts::TDictionnaireFlux* AFlux) {
    objectdb::TListeProxiesServicesInvocables* liste = AProxies ? AProxies() : nullptr;
    if (!liste) throw std::runtime_error("Aucune base chargée");
    // Raised so that Appliquer traces a refused entry as it traces an exception.
    core::LeverSiErreur(
        model::contracts::Acceder<model::contracts::IServiceRozozUva>(*liste)->TraiterSaisiesNet(AXml, AFlux));
  };
}

}  // namespace web::protocol
