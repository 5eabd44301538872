#pragma once
// What a load from files does to a base written by an older version once its
// tables are read: the data conversions by version, table by table, then the
// settings the interface keeps between loads. Every change goes through the
// current base's data services (the business objects' wrappers, or the
// service itself for the steps only this file makes), so that rights and
// derived rows follow as for a user's change; a step that fails, or raises,
// is passed over and the next one runs. A step is gated by the version read
// (four numbers unless its comment says three) or by the load's conversion
// state (TNetBase::EnConversion).
//
// The base's business view is made current for the time of a call (its
// rank, its proxy list, its net base), and what was current comes back.
// Main thread only.
#include <functional>

#include "business/assessment/BaseVlqCourante.h"
#include "core/Progression.h"
#include "core/TableauIndex.h"
#include "core/TypeVersion.h"
#include "core/Type_MotDePasseCrypte.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"

namespace objectdb {
class TNetBase;
class TXiClientServeur_;
}
namespace model::queries {
class TBaseXiVlq;
}

namespace basefiles {

using core::Cardinal;
using core::String;

// ABase made the business objects' current base (its rank, its proxy list,
// its net base, whose load tells the conversion state) for the guard's life.
class TBaseCouranteConversion {
 public:
  explicit TBaseCouranteConversion(objectdb::TNetBase& ABase);
  ~TBaseCouranteConversion();
  TBaseCouranteConversion(const TBaseCouranteConversion&) = delete;
  TBaseCouranteConversion& operator=(const TBaseCouranteConversion&) = delete;

 private:
  services::product::TBaseCouranteDuService FService;
  objectdb::TNetBase* FNetPrecedente;
};

// Told after each step of ConvertirDonneesBase: its number in the table of
// steps (the same number for the two halves of one table), a short name and
// the seconds it took. For the benchmark; none by default.
using TObservateurEtapeConversion = std::function<void(int ANumero, const char* ANom, double ASecondes)>;

// With AAvecPatience (the load shows its progress), the endless waiting
// window (titled with "VlqFichierControle", hidden whatever
// happens) around ConvertirDonneesBase; the two punishment colour records
// filled again; the placeholder teacher's teacher-edition password made the
// connected user's when they differ.
void ConvertirBase(const core::TypeVersion& AVersionLue, objectdb::TNetBase& ABase, bool AAvecPatience);

// The 31 steps in order, then the working selections of the interface
// recomputed (current week, staff allowed to sanction, default lists).
void ConvertirDonneesBase(const core::TypeVersion& AVersionLue, objectdb::TNetBase& ABase,
                          const TObservateurEtapeConversion& AObservateur = {});

// Below 12.0.0 (three numbers): authentication rows and contact-details rows
// that no row references are deleted one by one, each failure passed over.
// Works on the current base.
void ConvertirAuthentifiantsEtCoordonnees(const core::TypeVersion& AVersionLue);

// The rows of ATable that ArticleEstReference calls unreferenced, found in
// one walk of each referencing table.
core::TCardinalDynArray NumerosNonReferences(objectdb::TXiClientServeur_& ATable);

// The placeholder teacher's teacher-edition password becomes AMotDePasse
// (through the teacher service) unless both decode to the same text; the
// clear texts are compared only, wiped afterwards and never written
// anywhere. Works on the current base; true when something was written.
bool AlignerMotDePasseBrisquetProfesseurBidon(const core::TypeMotDePasseCrypte& AMotDePasse);

// A converted base gets no default final name.
void NomFichierFinalParDefaut(const String& ANom, String& ATexte);

// After the user's own settings are read: the connected teacher's working
// selection rebuilt (nothing for no teacher, a staff member or the
// profile's administrator), with the classes he is main teacher of unless
// AFlag, and every class when his profile reaches other teachers' services
// and not both AFlag and the main-teacher condition.
void ApresLectureInfosUtilisateur(bool AFlag);

}  // namespace basefiles
