#pragma once
// The input ring of the web client: the request document of every input
// entered in a browser waits here, in the order written, until the input
// thread has the main thread hand it to the database server. Files uploaded
// for an input wait beside it, in one stream dictionary per input.
//
// The ring is an array of 5000 places numbered 1 to 5000, grown as places
// are first written (most programs never fill more than a few); the successor of place i is (i mod 5000) + 1. It is
// empty when both places are equal and full when the successor of the next place is the first, so at most 4999 entries
// are held; it is saturated above 4000, and writes stop there (full and saturated are tested in that order, before
// stopped). Inputs are numbered from 1 in the order written.
//
// Dictionaries are keyed by the session that sent them (slot number and the
// slot's identity, which changes each time the slot is taken) and the
// input's identifier, so that a file reaches only an input of its own
// session. The buffer owns them: one is freed when its input is removed, and
// those of a session that no waiting input names are freed when the session
// ends (OublierSession), so files whose input never comes do not pile up.
//
// Given a folder (SetDossier, the data folder's), a file waits there, not in
// memory: its bytes are written when it is attached and read back only while
// its input is applied. A session holds at most so many waiting files, of so
// many bytes in all (SetLimitesFichiers); past either, a file is refused and
// the journal says so. Waiting files do not outlive the program: the folder
// is emptied when it is given.
//
// Every operation holds one recursive lock: the main thread writes, attaches
// and looks up; the input thread reads and removes. Inputs with trace write
// one line per write, read and removal to the "Saisie" journal.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "core/Types.h"
#include "model/contracts/DictionnaireFlux.h"
#include "web/protocol/InterfacesSession.h"
#include "webserver/XmlDonnees.h"

namespace web::protocol {

enum class TypeReponseEcritureRequete { RER_OK, RER_BufferSature, RER_BufferPlein, RER_BufferArrete };
enum class TypeEtatRequeteHttp { ER_Enregistree, ER_EnCoursDeTraitement };

inline constexpr core::Cardinal kNombrePlacesSaisie = 5000;
inline constexpr core::Cardinal kSeuilSaturationSaisie = 4000;
// What one session may have waiting by default: files, and bytes in all.
inline constexpr core::Cardinal kNombreMaxFichiersEnAttente = 32;
inline constexpr int64_t kTailleMaxFichiersEnAttente = 256ll * 1024 * 1024;

// The session an input or a file came from; {0, 0} for none.
struct TypeSessionSaisie {
  core::Cardinal Numero = 0;
  core::Integer Identite = 0;
  auto operator<=>(const TypeSessionSaisie&) const = default;
};

struct TypeEnregistrementRequeteHttp {
  TypeEtatRequeteHttp EtatRequeteHttp = TypeEtatRequeteHttp::ER_Enregistree;
  core::Cardinal RequeteId = 0;
  core::Cardinal GenreSaisieClientLeger = 0;
  core::String Parametres;
  core::String IDSaisieClientLeger;
  bool AvecTrace = false;
  TypeSessionSaisie Session;
};

// One line of the "Saisie" journal (any thread).
void TracerSaisie(core::StringView ALigne);

class THttpBufferSaisieClientLeger : public IAttacheFichiersSaisie {
 public:
  using TypeTrace = std::function<void(core::StringView ALigne)>;

  // Without ATrace, lines go to the "Saisie" journal.
  explicit THttpBufferSaisieClientLeger(TypeTrace ATrace = {});
  ~THttpBufferSaisieClientLeger() override;

  // Adds the cardinal "EcritureSurServeur" (the kind) to the document's root
  // and queues its text; AIdent is the input's number, 0 when refused.
  TypeReponseEcritureRequete EcrireRequeteSaisie(core::Cardinal AGenre, webserver::TDocumentXml& ADocument,
                                                 bool AAvecTrace, core::Integer& AIdent, core::StringView AIdSaisie,
                                                 TypeSessionSaisie ASession = {});
  // Attaches a copy of AFlux under AIdSaisie; refused as a write is.
  TypeReponseEcritureRequete AjouterStream(TypeSessionSaisie ASession, core::StringView AIdSaisie,
                                           core::StringView ANomFlux, core::TStream& AFlux);
  // The upload handler's interface.
  void AjouterStream(core::Cardinal ANumeroSession, core::Integer AIdentSession, core::StringView AIdSaisie,
                     core::StringView ANomFichier, std::unique_ptr<core::TStream> AFlux) override;
  // Frees the dictionaries of the session that no waiting input names.
  void OublierSession(TypeSessionSaisie ASession);
  // The folder where waiting files are kept (emptied of earlier ones);
  // without one they wait in memory.
  void SetDossier(const std::filesystem::path& ADossier);
  // The most files, and bytes in all, that one session may have waiting.
  void SetLimitesFichiers(core::Cardinal ANombre, int64_t ATaille);
  // What a session has waiting, for the tests of the budgets.
  std::pair<core::Cardinal, int64_t> FichiersEnAttente(TypeSessionSaisie ASession);

  // True while input AIdent waits; APosition counts from 1 at the oldest.
  bool UneRequeteSaisiesEstEnAttente(core::Integer AIdent, core::Integer& APosition, bool& AEnCoursDeTraitement,
                                     core::Integer& ATotal);
  // The oldest entry, now being processed, with its files (nil for none);
  // the dictionary stays the buffer's until the entry is removed.
  bool LireRequete(core::String& AParametres, model::contracts::TDictionnaireFlux*& ADictionnaire);
  // Removes the oldest entry and frees its files.
  void SupprimerRequete();

  // A line in the buffer's journal (the "Saisie" one unless the buffer was
  // given its own), for the refusals the writers must not keep silent.
  void Journaliser(core::StringView ALigne) { FTrace(ALigne); }

  bool RequeteALire();
  core::Cardinal GetNombreRequetes();
  bool GetEstVide();
  bool GetEstPlein();
  bool GetEstSature();
  bool GetEstArrete();
  void Arreter();
  void Activer();
  // Called after each accepted write, outside the lock (the input thread's
  // wake-up); none to remove it.
  void SurEcriture(std::function<void()> AAction);
  // Dictionaries held, for the tests of their lifetime.
  size_t NombreDictionnaires();

 private:
  using TypeCle = std::tuple<core::Cardinal, core::Integer, core::String>;
  static core::Cardinal Suivante(core::Cardinal APlace) { return APlace % kNombrePlacesSaisie + 1; }
  // Places are first written in order: the array grows to the one asked.
  TypeEnregistrementRequeteHttp& Place(core::Cardinal APlace) {
    if (APlace > RequetesHttp.size()) RequetesHttp.resize(APlace);
    return RequetesHttp[APlace - 1];
  }
  // The refusal of a write or an attachment, RER_OK when accepted.
  TypeReponseEcritureRequete Refus();
  TypeReponseEcritureRequete Ecrire(core::Cardinal AGenre, webserver::TDocumentXml& ADocument, bool AAvecTrace,
                                    core::Integer& AIdent, core::StringView AIdSaisie, TypeSessionSaisie ASession,
                                    std::function<void()>& ASignal);
  void Tracer(core::StringView AOperation, const TypeEnregistrementRequeteHttp& AEntree, int64_t ATaille = -1);
  static TypeCle Cle(const TypeEnregistrementRequeteHttp& AEntree);
  // One attached file: in the folder (Chemin), or its bytes here.
  struct TPiece {
    core::String Nom;
    std::filesystem::path Chemin;
    std::string Octets;
    int64_t Taille = 0;
  };
  using TypePieces = std::vector<TPiece>;
  // Frees the files of an entry of the association and erases it.
  std::map<TypeCle, TypePieces>::iterator Effacer(std::map<TypeCle, TypePieces>::iterator AEntree);
  void Retirer(TypeSessionSaisie ASession, const TPiece& APiece);

  bool FEstArrete = false;
  core::Cardinal NumPremiereRequete = 1;
  core::Cardinal NumProchaineRequete = 1;
  core::Integer IdentRequete = 0;
  std::recursive_mutex CriticalSection;
  std::vector<TypeEnregistrementRequeteHttp> RequetesHttp;
  std::map<TypeCle, TypePieces> FAssociationIDSaisieClientLegerDictionnaireFlux;
  // The dictionary of the entry being processed, read back from its pieces.
  core::TPossede<model::contracts::TDictionnaireFlux> FDictionnaireLu;
  std::filesystem::path FDossier;
  uint64_t FNumeroFichier = 0;
  core::Cardinal FNombreMaxFichiers = kNombreMaxFichiersEnAttente;
  int64_t FTailleMaxFichiers = kTailleMaxFichiersEnAttente;
  std::map<TypeSessionSaisie, std::pair<core::Cardinal, int64_t>> FEnAttenteParSession;
  TypeTrace FTrace;
  std::function<void()> FSurEcriture;
};

}  // namespace web::protocol
