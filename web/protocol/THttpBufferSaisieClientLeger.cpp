#include "web/protocol/THttpBufferSaisieClientLeger.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/FichiersParametres.h"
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

// The files waiting in the folder carry it; no other file there is touched.
constexpr char kExtensionPiece[] = ".attente";
// What a file's copy to the folder holds in memory at once.
constexpr int64_t kTailleCopie = 64 * 1024;

}  // namespace

void TracerSaisie(StringView ALigne) {
  static webserver::TJournalHttpPeriodiqueSimple journal(u"Saisie", u"Saisie.txt");
  journal.Tracer(ALigne);
}

THttpBufferSaisieClientLeger::THttpBufferSaisieClientLeger(TypeTrace ATrace)
    : FTrace(std::move(ATrace)) {
  if (!FTrace) FTrace = TracerSaisie;
}

THttpBufferSaisieClientLeger::~THttpBufferSaisieClientLeger() {
  auto& association = FAssociationIDSaisieClientLegerDictionnaireFlux;
  for (auto it = association.begin(); it != association.end();) it = Effacer(it);
}

void THttpBufferSaisieClientLeger::SetDossier(const std::filesystem::path& ADossier) {
  Verrou verrou(CriticalSection);
  FDossier = ADossier;
  std::error_code ec;
  std::filesystem::create_directories(FDossier, ec);
  // Left by an earlier run: their inputs are gone with it.
  for (const auto& f : std::filesystem::directory_iterator(FDossier, ec))
    if (f.path().extension() == kExtensionPiece) std::filesystem::remove(f.path(), ec);
}

void THttpBufferSaisieClientLeger::SetLimitesFichiers(Cardinal ANombre, int64_t ATaille) {
  Verrou verrou(CriticalSection);
  FNombreMaxFichiers = ANombre;
  FTailleMaxFichiers = ATaille;
}

std::pair<Cardinal, int64_t> THttpBufferSaisieClientLeger::FichiersEnAttente(TypeSessionSaisie ASession) {
  Verrou verrou(CriticalSection);
  const auto it = FEnAttenteParSession.find(ASession);
  return it == FEnAttenteParSession.end() ? std::pair<Cardinal, int64_t>{0, 0} : it->second;
}

void THttpBufferSaisieClientLeger::Retirer(TypeSessionSaisie ASession, const TPiece& APiece) {
  std::error_code ec;
  if (!APiece.Chemin.empty()) std::filesystem::remove(APiece.Chemin, ec);
  const auto it = FEnAttenteParSession.find(ASession);
  if (it == FEnAttenteParSession.end()) return;
  it->second.first -= std::min<Cardinal>(it->second.first, 1);
  it->second.second -= std::min(it->second.second, APiece.Taille);
  if (it->second.first == 0) FEnAttenteParSession.erase(it);
}

std::map<THttpBufferSaisieClientLeger::TypeCle, THttpBufferSaisieClientLeger::TypePieces>::iterator
THttpBufferSaisieClientLeger::Effacer(std::map<TypeCle, TypePieces>::iterator AEntree) {
  const TypeSessionSaisie session{std::get<0>(AEntree->first), std::get<1>(AEntree->first)};
  for (const TPiece& piece : AEntree->second) Retirer(session, piece);
  return FAssociationIDSaisieClientLegerDictionnaireFlux.erase(AEntree);
}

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
  const TypeCle cle{ASession.Numero, ASession.Identite, String(AIdSaisie)};
  auto entree = FAssociationIDSaisieClientLegerDictionnaireFlux.find(cle);
  // A file of that name replaces the one its input had.
  TPiece* ancienne = nullptr;
  if (entree != FAssociationIDSaisieClientLegerDictionnaireFlux.end())
    for (TPiece& p : entree->second)
      if (p.Nom == ANomFlux) ancienne = &p;
  const auto [nombre, total] = FichiersEnAttente(ASession);
  const int64_t taille = std::max<int64_t>(AFlux.GetSize(), 0);
  auto refuser = [&](StringView ACause) {
    FTrace(u"AjouterStream> fichier " + String(ANomFlux) + u" de la session " + Texte(ASession.Numero) +
           u" refus\u00E9 : " + String(ACause));
    return R::RER_BufferSature;
  };
  if (nombre - (ancienne ? 1 : 0) + 1 > FNombreMaxFichiers ||
      total - (ancienne ? ancienne->Taille : 0) + taille > FTailleMaxFichiers)
    return refuser(Texte(nombre) + u" fichiers en attente, " + Texte(total) + u" octets (au plus " +
                   Texte(FNombreMaxFichiers) + u" fichiers, " + Texte(FTailleMaxFichiers) + u" octets)");
  TPiece piece;
  piece.Nom = String(ANomFlux);
  piece.Taille = taille;
  AFlux.SetPosition(0);
  if (!FDossier.empty()) {
    piece.Chemin =
        FDossier / (std::to_string(ASession.Numero) + "-" + std::to_string(++FNumeroFichier) + kExtensionPiece);
    std::string erreur;
    // Copied a piece at a time: an upload's bytes may lie in a file, and
    // are never all in memory here.
    const auto copier = [&AFlux, taille](int fd) {
      std::string tampon(static_cast<size_t>(std::min<int64_t>(taille, kTailleCopie)), '\0');
      for (int64_t copie = 0; copie < taille;) {
        const int64_t n =
            AFlux.Read(tampon.data(), std::min<int64_t>(static_cast<int64_t>(tampon.size()), taille - copie));
        if (n <= 0) {
          errno = EIO;
          return false;
        }
        if (!platform::EcrireTout(fd, std::string_view(tampon.data(), static_cast<size_t>(n)))) return false;
        copie += n;
      }
      return true;
    };
    if (!platform::EcrireFichierAtomiqueAvec(piece.Chemin, copier, true, erreur))
      return refuser(u"\u00E9criture de " + platform::U16(piece.Chemin.string()) + u" impossible : " +
                     platform::U16(erreur));
  } else {
    piece.Octets.resize(static_cast<size_t>(taille));
    if (taille > 0) AFlux.ReadBuffer(piece.Octets.data(), taille);
  }
  if (ancienne) {
    Retirer(ASession, *ancienne);
    *ancienne = std::move(piece);
  } else {
    FAssociationIDSaisieClientLegerDictionnaireFlux[cle].push_back(std::move(piece));
  }
  auto& enAttente = FEnAttenteParSession[ASession];
  ++enAttente.first;
  enAttente.second += taille;
  return R::RER_OK;
}

void THttpBufferSaisieClientLeger::AjouterStream(Cardinal ANumeroSession, Integer AIdentSession, StringView AIdSaisie,
                                                 StringView ANomFichier, std::unique_ptr<core::TStream> AFlux) {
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
    it = attendue ? std::next(it) : Effacer(it);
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
  FDictionnaireLu.reset();
  if (!entree.IDSaisieClientLeger.empty()) {
    const auto it = FAssociationIDSaisieClientLegerDictionnaireFlux.find(Cle(entree));
    if (it != FAssociationIDSaisieClientLegerDictionnaireFlux.end()) {
      // The files come back into memory only for the time of their input.
      FDictionnaireLu = core::Creer<model::contracts::TDictionnaireFlux>();
      for (const TPiece& piece : it->second) {
        std::string lu;
        if (!piece.Chemin.empty() && !platform::LireFichier(piece.Chemin, lu))
          FTrace(u"LireRequete> fichier " + piece.Nom + u" illisible : " + platform::U16(piece.Chemin.string()));
        const std::string& octets = piece.Chemin.empty() ? piece.Octets : lu;
        core::TVueMemoire vue(octets.data(), static_cast<int64_t>(octets.size()));
        FDictionnaireLu->Ajouter(piece.Nom, vue);
      }
      ADictionnaire = FDictionnaireLu.get();
    }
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
    if (!entree.IDSaisieClientLeger.empty()) {
      const auto it = FAssociationIDSaisieClientLegerDictionnaireFlux.find(Cle(entree));
      if (it != FAssociationIDSaisieClientLegerDictionnaireFlux.end()) Effacer(it);
    }
    FDictionnaireLu.reset();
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
