#include "web/protocol/THttpBufferSaisieClientLeger.h"

#include <string>

#include "platform/Texte.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/JournauxHttp.h"

namespace web::protocol {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using R = TypeReponseEcritureRequete;
using Verrou = std::lock_guard<std::recursive_mutex>;

namespace {

String Texte(int64_t v) { return platform::U16(std::to_string(v)); }

}  // namespace

void TracerSaisie(StringView ALigne) {
  static webserver::TJournalHttpPeriodiqueSimple journal(u"Saisie", u"Saisie.txt");
  journal.Tracer(ALigne);
}

THttpBufferSaisieClientLeger::THttpBufferSaisieClientLeger(TypeTrace ATrace)
    : FTrace(std::move(ATrace)) {
  if (!FTrace) FTrace = TracerSaisie;
}

THttpBufferSaisieClientLeger::~THttpBufferSaisieClientLeger() = default;

THttpBufferSaisieClientLeger::TypeCle THttpBufferSaisieClientLeger::Cle(const TypeEnregistrementRequeteHttp& AEntree) {
  return {AEntree.Session.Numero, AEntree.Session.Identite, AEntree.IDSaisieClientLeger};
}

void THttpBufferSaisieClientLeger::Tracer(StringView AOperation, const TypeEnregistrementRequeteHttp& AEntree,
                                          int64_t ATaille) {
  if (!AEntree.AvecTrace) return;
  String ligne = String(AOperation) + u"> IdRequete : " + Texte(AEntree.RequeteId) + u"; IdSaisie : " +
                 AEntree.IDSaisieClientLeger + u"; Genre : " + Texte(AEntree.GenreSaisieClientLeger) + u";";
  if (ATaille >= 0) ligne += u" taille : " + Texte(ATaille) + u";";
  FTrace(ligne);
}

R THttpBufferSaisieClientLeger::Refus() {
  if (GetEstPlein()) return R::RER_BufferPlein;
  if (GetEstSature()) return R::RER_BufferSature;
  if (GetEstArrete()) return R::RER_BufferArrete;
  return R::RER_OK;
}

R THttpBufferSaisieClientLeger::EcrireRequeteSaisie(Cardinal AGenre, webserver::TDocumentXml& ADocument, bool AAvecTrace,
                                                    Integer& AIdent, StringView AIdSaisie, TypeSessionSaisie ASession) {
  std::function<void()> signal;
  const R reponse = Ecrire(AGenre, ADocument, AAvecTrace, AIdent, AIdSaisie, ASession, signal);
  if (AIdent != 0 && signal) signal();
  return reponse;
}

void THttpBufferSaisieClientLeger::SurEcriture(std::function<void()> AAction) {
  Verrou verrou(CriticalSection);
  FSurEcriture = std::move(AAction);
}

R THttpBufferSaisieClientLeger::Ecrire(Cardinal AGenre, webserver::TDocumentXml& ADocument, bool AAvecTrace,
                                       Integer& AIdent, StringView AIdSaisie, TypeSessionSaisie ASession,
                                       std::function<void()>& ASignal) {
  Verrou verrou(CriticalSection);
  AIdent = 0;
  const R refus = Refus();
  if (refus != R::RER_OK) return refus;
  ASignal = FSurEcriture;
  try {
    TXmlDonneesProduit::CreerCardinal(webserver::TXmlDonnees::GetRacine(ADocument), u"EcritureSurServeur", AGenre);
    TypeEnregistrementRequeteHttp entree;
    entree.RequeteId = static_cast<Cardinal>(IdentRequete + 1);
    entree.GenreSaisieClientLeger = AGenre;
    entree.Parametres = webserver::TXmlDonnees::Str(ADocument);
    entree.IDSaisieClientLeger = String(AIdSaisie);
    entree.AvecTrace = AAvecTrace;
    entree.Session = ASession;
    Place(NumProchaineRequete) = std::move(entree);
    ++IdentRequete;
    Tracer(u"EcrireRequeteSaisie", Place(NumProchaineRequete));
    AIdent = IdentRequete;
    NumProchaineRequete = Suivante(NumProchaineRequete);
  } catch (const std::exception&) {
    // Nothing was queued: the number stays 0, so no acknowledgement leaves.
    AIdent = 0;
  }
  return refus;
}

R THttpBufferSaisieClientLeger::AjouterStream(TypeSessionSaisie ASession, StringView AIdSaisie, StringView ANomFlux,
                                              core::TStream& AFlux) {
  Verrou verrou(CriticalSection);
  const R refus = Refus();
  if (refus != R::RER_OK) return refus;
  auto& dictionnaire =
      FAssociationIDSaisieClientLegerDictionnaireFlux[TypeCle{ASession.Numero, ASession.Identite, String(AIdSaisie)}];
  if (!dictionnaire) dictionnaire = core::Creer<model::contracts::TDictionnaireFlux>();
  dictionnaire->Ajouter(String(ANomFlux), AFlux);
  return R::RER_OK;
}

void THttpBufferSaisieClientLeger::AjouterStream(Cardinal ANumeroSession, Integer AIdentSession, StringView AIdSaisie,
                                                 StringView ANomFichier, std::unique_ptr<core::TMemoryStream> AFlux) {
  if (AFlux) AjouterStream(TypeSessionSaisie{ANumeroSession, AIdentSession}, AIdSaisie, ANomFichier, *AFlux);
}

void THttpBufferSaisieClientLeger::OublierSession(TypeSessionSaisie ASession) {
  Verrou verrou(CriticalSection);
  auto& association = FAssociationIDSaisieClientLegerDictionnaireFlux;
  auto debut = association.lower_bound(TypeCle{ASession.Numero, ASession.Identite, String()});
  for (auto it = debut; it != association.end() && std::get<0>(it->first) == ASession.Numero &&
                        std::get<1>(it->first) == ASession.Identite;) {
    bool attendue = false;
    for (Cardinal p = NumPremiereRequete; p != NumProchaineRequete && !attendue; p = Suivante(p))
      attendue = Cle(Place(p)) == it->first;
    it = attendue ? std::next(it) : association.erase(it);
  }
}

bool THttpBufferSaisieClientLeger::UneRequeteSaisiesEstEnAttente(Integer AIdent, Integer& APosition,
                                                                bool& AEnCoursDeTraitement, Integer& ATotal) {
  Verrou verrou(CriticalSection);
  APosition = 1;
  ATotal = 1;
  AEnCoursDeTraitement = false;
  for (Cardinal p = NumPremiereRequete; p != NumProchaineRequete; p = Suivante(p), ++APosition) {
    const auto& entree = Place(p);
    if (AIdent > 0 && entree.RequeteId == static_cast<Cardinal>(AIdent)) {
      AEnCoursDeTraitement = entree.EtatRequeteHttp == TypeEtatRequeteHttp::ER_EnCoursDeTraitement;
      return true;
    }
  }
  return false;
}

bool THttpBufferSaisieClientLeger::LireRequete(String& AParametres, model::contracts::TDictionnaireFlux*& ADictionnaire) {
  Verrou verrou(CriticalSection);
  ADictionnaire = nullptr;
  if (GetEstVide()) return false;
  auto& entree = Place(NumPremiereRequete);
  entree.EtatRequeteHttp = TypeEtatRequeteHttp::ER_EnCoursDeTraitement;
  AParametres = entree.Parametres;
  if (!entree.IDSaisieClientLeger.empty()) {
    const auto it = FAssociationIDSaisieClientLegerDictionnaireFlux.find(Cle(entree));
    if (it != FAssociationIDSaisieClientLegerDictionnaireFlux.end()) ADictionnaire = it->second.get();
  }
  Tracer(u"LireRequete", entree, ADictionnaire ? ADictionnaire->GetTaille() : -1);
  return true;
}

void THttpBufferSaisieClientLeger::SupprimerRequete() {
  Verrou verrou(CriticalSection);
  if (GetEstVide()) return;
  auto& entree = Place(NumPremiereRequete);
  try {
    Tracer(u"SupprimerRequete", entree);
    if (!entree.IDSaisieClientLeger.empty()) FAssociationIDSaisieClientLegerDictionnaireFlux.erase(Cle(entree));
  } catch (const std::exception&) {
    // The entry goes all the same: a stuck head would block every input.
  }
  entree = TypeEnregistrementRequeteHttp{};
  NumPremiereRequete = Suivante(NumPremiereRequete);
}

bool THttpBufferSaisieClientLeger::RequeteALire() { return !GetEstVide(); }

Cardinal THttpBufferSaisieClientLeger::GetNombreRequetes() {
  Verrou verrou(CriticalSection);
  return NumProchaineRequete >= NumPremiereRequete ? NumProchaineRequete - NumPremiereRequete
                                                   : NumProchaineRequete + kNombrePlacesSaisie - NumPremiereRequete;
}

bool THttpBufferSaisieClientLeger::GetEstVide() {
  Verrou verrou(CriticalSection);
  return NumPremiereRequete == NumProchaineRequete;
}

bool THttpBufferSaisieClientLeger::GetEstPlein() {
  Verrou verrou(CriticalSection);
  return Suivante(NumProchaineRequete) == NumPremiereRequete;
}

bool THttpBufferSaisieClientLeger::GetEstSature() { return GetNombreRequetes() > kSeuilSaturationSaisie; }

bool THttpBufferSaisieClientLeger::GetEstArrete() {
  Verrou verrou(CriticalSection);
  return FEstArrete;
}

void THttpBufferSaisieClientLeger::Arreter() {
  Verrou verrou(CriticalSection);
  FEstArrete = true;
}

void THttpBufferSaisieClientLeger::Activer() {
  Verrou verrou(CriticalSection);
  FEstArrete = false;
}

size_t THttpBufferSaisieClientLeger::NombreDictionnaires() {
  Verrou verrou(CriticalSection);
  return FAssociationIDSaisieClientLegerDictionnaireFlux.size();
}

}  // namespace web::protocol
