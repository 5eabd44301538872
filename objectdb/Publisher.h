#pragma once
// Publish/subscribe over event paths: an event is a path of strings from
// general to particular ("XICS", table class, operation, record number); a
// subscriber of a prefix hears every event below it, the deepest node first,
// then each ancestor up to the root, each with the segments that follow it.
// Nodes exist only while they carry subscribers, children or switch-offs.
//
// Callbacks may subscribe and unsubscribe while a notification runs: the
// notification in progress still reaches the callbacks a node had when it
// started there, and nodes emptied meanwhile are freed once the outermost
// notification returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Types.h"

namespace objectdb {

using core::Integer;
using core::String;

class TPublisher;
using TypeCheminEvenement = std::vector<String>;

// A method (publisher, remaining path, argument), identified by its code and
// its object so it can be found again to unsubscribe.
struct TypeCallbackNotification {
  const void* FObjet = nullptr;
  const void* FCode = nullptr;
  std::function<void(TPublisher&, const TypeCheminEvenement&, void*)> FAppel;

  bool MemeMethode(const TypeCallbackNotification& o) const { return FObjet == o.FObjet && FCode == o.FCode; }
};

// The callback of member M of AObjet.
template <auto M, class C>
TypeCallbackNotification CallbackDe(C* AObjet) {
  static const char code = 0;  // one address per member function
  return {AObjet, &code, [AObjet](TPublisher& p, const TypeCheminEvenement& c, void* a) { (AObjet->*M)(p, c, a); }};
}

class TNoeudEvenement {
 public:
  TNoeudEvenement(String AContenu, TNoeudEvenement* AParent);

  String FContenu;
  Integer FNbDesactivations = 0;
  TNoeudEvenement* FParent = nullptr;
  Integer FNiveau = 0;
  Integer FHashContenu = 0;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;

  static Integer Hash(const String& AContenu);
  TNoeudEvenement* Suffixe(const String& AContenu) const;
};

class TPublisher {
 public:
  TPublisher();
  virtual ~TPublisher();

  bool Abonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback);
  bool AbonnerATout(const TypeCallbackNotification& ACallback) { return Abonner({}, ACallback); }
  bool Desabonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback);
  void AbonnerOuDesabonner(bool AAbonner, const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback);
  void ViderAbonnes();
  void Notifier(const TypeCheminEvenement& AChemin, void* AArgument = nullptr);
  void ActivationEvenement(const TypeCheminEvenement& AChemin, bool AActiver);

  // For tests and diagnostics: the node of exactly that path, or null.
  const TNoeudEvenement* Noeud(const TypeCheminEvenement& AChemin) const;
  const TNoeudEvenement& Racine() const { return *FRacine; }

  bool AvecTraceDebug = false;

 private:
  TNoeudEvenement* Trouver(const TypeCheminEvenement& AChemin) const;
  TNoeudEvenement* TrouverOuCreer(const TypeCheminEvenement& AChemin);
  void Nettoyer(TNoeudEvenement* ANoeud);
  void NettoyerTout(TNoeudEvenement* ANoeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
  Integer FNotificationsEnCours = 0;
  bool FNettoyageDiffere = false;
};

// Event vocabulary.
inline constexpr const char16_t* cFamilleApplication = u"APPLICATION";
inline constexpr const char16_t* cFamilleBase = u"BASE";
inline constexpr const char16_t* cFamilleXiCS = u"XICS";
inline constexpr const char16_t* cFamilleParamBase = u"PARAMBASE";
inline constexpr const char16_t* cFamilleApi = u"API";
inline constexpr const char16_t* cFamilleHebdo = u"HEBDO";
inline constexpr const char16_t* cFamilleRessource = u"RESSOURCE";

enum class TypeOperation {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression
};
enum class TypeOperationOuverture { cNotifAvantOuverture, cNotifApresOuverture, cNotifAvantFermeture, cNotifApresFermeture };
enum class TypeOperationAPIHebdo {
  cNotifAnnulationCours,
  cNotifApresModifSubstitut,
  cNotifAvantSupprSubstitut,
  cNotifApresSupprSubstitut
};

String NomOperation(TypeOperation AOperation);
String NomOperation(TypeOperationOuverture AOperation);
String NomOperation(TypeOperationAPIHebdo AOperation);

class TPublisherStd : public TPublisher {
 public:
  // While true the standard notifications are dropped.
  virtual bool EnSimulation() const { return false; }

  static TypeCheminEvenement EvenementApi(const String& AReference, TypeOperation AOperation, Integer ANumero);
  static TypeCheminEvenement EvenementApi(const TypeCheminEvenement& ASegments);
  void NotifierApi(const String& AReference, TypeOperation AOperation, void* AArgument, Integer ANumero);

  static TypeCheminEvenement EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Integer ANumero);
  static TypeCheminEvenement EvenementApiHebdo(TypeOperationAPIHebdo AOperation, Integer ANumero1, Integer ANumero2);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, Integer ANumero, void* AArgument = nullptr);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, Integer ANumero1, Integer ANumero2, void* AArgument = nullptr);

  void InhiberAffichage();
  void DesinhiberAffichage();
  void BloquerApi() { ++FCompteurBlocageApi; }
  void DebloquerApi() {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
  }
  bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }

  // Decoding the remaining path a callback receives (segments from 1).
  static TypeOperation QuelleOperation(const String& ASegment);
  static Integer QuelArticle(const String& ASegment);
  static Integer Article(const TypeCheminEvenement& AChemin);
  static void OpEtArticle(const TypeCheminEvenement& AChemin, TypeOperation& AOperation, Integer& ANumero);
  static void NetXiOpEtArticle(const TypeCheminEvenement& AChemin, String& AClasse, TypeOperation& AOperation,
                               Integer& ANumero);
  static void OpEtParametre(const TypeCheminEvenement& AChemin, TypeOperation& AOperation, String& AParametre);

 private:
  Integer FCompteurInhibationAffichage = 0;
  Integer FCompteurBlocageApi = 0;
};

}  // namespace objectdb
