#pragma once
// The single-teacher edition: a teacher's own copy of the base keeps the
// ident counters of the base it was generated from, the rows deleted since,
// whether the teacher changed it and when it was last generated. Nothing
// here sends or receives a command, and the product base never resets this
// set with the others: its constructor gives its defaults.
//
// Also the application's folder provider, an extension of the registry that
// this server never registers (callers fall back on the base file's folder).
#include <map>
#include <memory>

#include "core/ObjetSerialisable.h"
#include "model/params/ParametresVlq_ArticlesSupprimes.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;

// The folder of a named kind ("ARCHIVAGE", "SAUVEGARDE"...); empty when unknown.
struct IRepertoiresApplication : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}");
  virtual String GetRepertoire(const String& AGenre) = 0;
};
// The registered provider, or nil.
core::TRef<IRepertoiresApplication> RepertoiresApplication();

// The last ident given per table, by class name. A missing name reads 0 and
// storing 0 removes the name. Stored form, after the object's own header:
// the count (Integer), then per name in key order the name (string) and the
// counter (Cardinal).
class TCompteurIdentBaseDOrigine : public core::TObjetSerialisable {
  QUORVEL_CLASSE(TCompteurIdentBaseDOrigine, core::TObjetSerialisable)

 public:
  explicit TCompteurIdentBaseDOrigine(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}

  void AjouterCompteurIdent(const String& AXiClassName, Cardinal ACompteurIdent);
  Cardinal GetCompteurIdent(const String& ANomDonnee) const;
  void Vider() { FListeCompteursIdent.clear(); }
  Integer Nombre() const { return static_cast<Integer>(FListeCompteursIdent.size()); }

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  // A counter of 0 read back is dropped like any 0 stored.
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 private:
  std::map<String, Cardinal> FListeCompteursIdent;
};

class TParametresBrisquet : public objectdb::TParametresBase {
 public:
  TParametresBrisquet();
  ~TParametresBrisquet() override;

  String NomClasse() const override { return u"TParametresBrisquet"; }
  // Empties the counters and the deleted rows.
  void Initialiser() override;
  // This set receives no command.
  void TraiterCommandeModification(Integer, core::TDictionnaireParametres&) override {}

  TCompteurIdentBaseDOrigine* GetCompteurIdentBaseDOrigine() const { return FCompteurIdentBaseDOrigine.get(); }
  TArticlesSupprimes* GetArticlesSupprimes() const { return FArticlesSupprimes.get(); }
  bool GetBaseModifieeParProf() const { return FBaseModifieeParProf; }
  void SetBaseModifieeParProf(bool AValeur) { FBaseModifieeParProf = AValeur; }
  TDateTime GetDateDerniereGenerationBrisquet() const { return FDateDerniereGenerationBrisquet; }
  void SetDateDerniereGenerationBrisquet(TDateTime AValeur) { FDateDerniereGenerationBrisquet = AValeur; }

 private:
  std::unique_ptr<TCompteurIdentBaseDOrigine, core::TLibereur> FCompteurIdentBaseDOrigine;
  std::unique_ptr<TArticlesSupprimes> FArticlesSupprimes;
  bool FBaseModifieeParProf = false;
  TDateTime FDateDerniereGenerationBrisquet = 0;
};

}  // namespace model::params
