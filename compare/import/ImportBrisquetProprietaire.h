#pragma once
// The importers of what the owner teacher of a teacher base did in it: his
// assignments and their grades, their links to teaching services, the
// teaching services, appraisals, guidance and its comments, notation
// settings, bonuses, coefficient simulations and his own record.
//
// Besides the rules of every importer (ImportBrisquetTable.h), each row is
// checked against what the owner may write in the school base: his rights,
// his teaching the service, his being a principal teacher of the class, and
// the closure of the period concerned. A row refused by these checks gives
// no result and no pairing. Most of them first look up the owner; a teacher
// base without one fails its rows with "Professeur propriétaire non trouvé
// dans la base Brisquet".
#include <typeinfo>
#include <vector>

#include "compare/import/ImportBrisquetTable.h"
#include "objectdb/ObjetsReseau.h"

namespace model::assessment {}
namespace model::shared {}
namespace model::contracts {}
namespace business::assessment {}
namespace business::people {}

namespace compare::import {

// One importer per destination table the school base holds. The simulations'
// importer here imports and deletes: it stands for the reference one, whose
// entry it replaces when the two sets are merged.
TImportateurs CreerImportateursProprietaire(TComparateurBasesVLQ& AComparateurs);
// Their destination tables in the order the import pass needs, after the
// reference and structure tables: the teacher, the services, the
// period-service relations, the assignments, their links, then the grades.
const std::vector<const std::type_info*>& OrdreImportProprietaire();

// The assignments, their links and grades, and the teaching services
// (ImportBrisquet_ProprietaireDevoirs.cpp).
void AjouterImportateursDevoirsEtServices(TImportateurs& AImportateurs, TComparateurBasesVLQ& AComparateurs);

namespace proprietaire {

// The namespaces both files of the owner's importers write in.
namespace as = model::assessment;
namespace sh = model::shared;
namespace mc = model::contracts;
namespace ba = business::assessment;
namespace bp = business::people;

// The school-base number of the teacher base's owner (T); raises the
// EResultat of the lookup when the base has none.
Cardinal Proprietaire(objectdb::TNetBase& ANetBaseSource);
// The owner in the teacher base and in the school base.
void Proprietaires(objectdb::TNetBase& ANetBaseSource, Cardinal& ABrisquet, Cardinal& AVelmare);
// The teacher base's tables.
TBaseXiVlq& BaseSource(objectdb::TNetBase& ANetBaseSource);
// The pairing of a teacher-base row of table AClasse; 0 when none, and
// AOk false then when given.
Cardinal Traduit(TContexteImport& AContexte, const std::type_info& AClasse, Cardinal ANumero, bool* AOk = nullptr);
// T teaches S in the school base (his own, a sub-service, or co-taught).
bool Enseigne(TImportBrisquetTable& AImporteur, Cardinal AProfesseur, Cardinal AService);
// "Article à supprimer non trouvé. Table <dest class>, article [<article>]".
String NonTrouve(const TImportBrisquetTable& AImporteur, const String& AArticle);
String Fmt(const String& AModele, std::initializer_list<core::TArgumentFormat> AArguments);

// While one lives on a thread, the owner of its teacher base is looked up
// once (a lookup by name in the school base is dear, and most rows need it)
// and kept until Invalider: its holder calls that whenever the school's
// teachers may have changed. The references the importers translate keep
// their table's class name meanwhile. Elsewhere, each call looks up afresh.
class TMemoireImport {
 public:
  explicit TMemoireImport(objectdb::TNetBase& ANetBaseSource);
  ~TMemoireImport();
  TMemoireImport(const TMemoireImport&) = delete;
  TMemoireImport& operator=(const TMemoireImport&) = delete;
  void Invalider() { FProprietaireConnu = false; }

 private:
  friend void Proprietaires(objectdb::TNetBase&, Cardinal&, Cardinal&);
  friend Cardinal Traduit(TContexteImport&, const std::type_info&, Cardinal, bool*);
  objectdb::TNetBase& FNetBaseSource;
  TMemoireImport* FPrecedente;
  bool FProprietaireConnu = false;
  Cardinal FBrisquet = 0, FVelmare = 0;
  // The destination base and, per table class, its table's name there.
  const TBaseXiVlq* FBaseDest = nullptr;
  std::vector<std::pair<const std::type_info*, String>> FNomsTables;
};

// An importer whose body is its own, over the described search; its
// deletion, when it has one, turns an EResultat into an error unless told.
class TImportProprietaire : public TImportBrisquetDecrit {
 public:
  TImportProprietaire(const TDescriptionImport& ADescription, objectdb::TXiClientServeur_& AXiDest,
                      TComparateurBasesVLQ& AComparateurs, bool ASuppressionEResultatEnErreur = true)
      : TImportBrisquetDecrit(ADescription, AXiDest, AComparateurs),
        FSuppressionEResultatEnErreur(ASuppressionEResultatEnErreur) {}
  [[nodiscard]] TRef<IResultat> SupprimerArticleImportBrisquet(objectdb::TNetBase& ANetBaseSource,
                                                               const void* AArticleSource) override;
  // The described search on a key row made from the source row.
  template <class T, class F>
  Cardinal ChercherAvec(TContexteImport& AContexte, const void* ASource, F&& ARemplir) {
    TMasque masque(GetXiDest(), ASource);
    ARemplir(*static_cast<T*>(masque.Get()));
    return Rechercher(AContexte, masque.Get());
  }

 protected:
  // The deletion's body (no pairings are known then). Nothing here.
  [[nodiscard]] virtual TRef<IResultat> Supprimer(TContexteImport& AContexte, const void* AArticleSource);

 private:
  bool FSuppressionEResultatEnErreur;
};

}  // namespace proprietaire

}  // namespace compare::import
