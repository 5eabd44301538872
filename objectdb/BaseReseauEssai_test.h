#pragma once
// A small base for the tests of orders, commands and persisted tables: two
// tables (subjects with two indexes, marks), their persisted items, and a
// base object that answers the interfaces the items ask of their base.
#include <map>

#include "core/DescriptionTypesMacros.h"
#include "core/FormateurBinaire.h"
#include "objectdb/BaseXi.h"
#include "objectdb/NetXi.h"

namespace objectdb::essai {

using core::Cardinal;
using core::Integer;
using core::String;

struct TypeMatiere {
  Cardinal Ident = 0;
  String Libelle;
  Integer Coefficient = 0;
};
QUORVEL_DECRIRE_RECORD(TypeMatiere, Ident, Libelle, Coefficient)

struct TypeNote {
  Cardinal Ident = 0;
  Cardinal IdentMatiere = 0;
  double Valeur = 0;
  String Commentaire;
};
QUORVEL_DECRIRE_RECORD(TypeNote, Ident, IdentMatiere, Valeur, Commentaire)

class TXiMatiere : public TXiClientServeur<TypeMatiere> {
 public:
  TXiMatiere() {
    FParLibelle = CreerIndex(true, {u"Libelle"}, 2);
    FParCoefficient = CreerIndex(false, {u"Coefficient"}, 3);
  }
  TIndexComparaison<TypeMatiere>* FParLibelle;
  TIndexComparaison<TypeMatiere>* FParCoefficient;
};

class TXiNote : public TXiClientServeur<TypeNote> {
 public:
  TXiNote() { FParMatiere = CreerIndex(false, {u"IdentMatiere", u"Valeur"}, 2); }
  TIndexComparaison<TypeNote>* FParMatiere;
};

class TBaseEssai : public TBaseXi {
 public:
  TBaseEssai() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Matieres = Ajouter(std::make_unique<TXiMatiere>());
    Notes = Ajouter(std::make_unique<TXiNote>());
  }
  TXiMatiere* Matieres = nullptr;
  TXiNote* Notes = nullptr;

  // A subject created locally; its number.
  Cardinal CreerMatiere(const String& ALibelle, Integer ACoefficient) {
    TypeMatiere m;
    m.Libelle = ALibelle;
    m.Coefficient = ACoefficient;
    return Matieres->CreerCS(m);
  }
};

// The base object: states, a counting work session, the data items by name.
class TNetBaseEssai : public core::TObjetInterfacable,
                      public virtual IInfosNetBase,
                      public virtual ISessionDeTravail,
                      public virtual IContexteSerialisation,
                      public virtual INetBaseDonnees {
 public:
  explicit TNetBaseEssai(TBaseEssai& ABase) : core::TObjetInterfacable(false), FBase(ABase) {
    NetMatieres = core::Creer<TNetXiMonoFichierDirect<TypeMatiere>>(this, &FBase, FBase.Matieres, u"Matiere");
    NetNotes = core::Creer<TNetXiMonoFichierDirect<TypeNote>>(this, &FBase, FBase.Notes, u"Note");
    NetMatieres->SetTemporaire(false);
    NetNotes->SetTemporaire(false);
    ChangerResolutions();
  }
  ~TNetBaseEssai() override {
    NetNotes.reset();
    NetMatieres.reset();
    ChangerResolutions();
  }

  void AjouterDonnee(TCustomNetDonnee* ADonnee) {
    FAutres[ADonnee->NomDonnee()] = ADonnee;
    ChangerResolutions();
  }

  // IInfosNetBase
  core::TypeVersion GetVersionLue() override { return {}; }
  core::TypeVersion GetVersion() override { return {}; }
  core::TypeVersion GetVersionEcriture() override { return {}; }
  TypeEtatsBase GetEtatsBase() override { return Etats; }
  const TChargementBase* GetChargement() override { return Chargement; }
  Cardinal GetRangBase() override { return 0; }
  // ISessionDeTravail
  void ReInitialiserSession() override { Modifications = 0; }
  void DeclencherSessionModifiee() override { ++Modifications; }
  bool GetSessionModifiee() override { return Modifications != 0; }
  // IContexteSerialisation
  core::TObject* ChercherObjetConnu(const String& ANom) override { return ChercherNetDonnee(ANom); }
  // The two items live as long as the base object; the others change through AjouterDonnee.
  bool ResolutionsSuivies() override { return true; }
  void DeclarerObjetConnu(const String&, core::TObject*) override {}
  core::TRef<core::IInterface> ChercherInterfaceConnue(const String&) override { return {}; }
  void DeclarerInterfaceConnue(const String&, const core::TRef<core::IInterface>&) override {}
  // INetBaseDonnees
  TCustomNetDonnee* ChercherNetDonnee(const String& ANom) override {
    if (ANom == u"Matiere") return NetMatieres.get();
    if (ANom == u"Note") return NetNotes.get();
    auto it = FAutres.find(ANom);
    return it == FAutres.end() ? nullptr : it->second;
  }
  TBaseXi* GetBaseXi() override { return &FBase; }
  String GetNomBase() override { return u"Essai"; }
  core::TRef<ITransactionBase> GetTransactionCourante() override { return TransactionCourante; }

  // A formatter over AFlux that resolves names with this base.
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> Formateur(core::TStream* AFlux = nullptr) {
    std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
        core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, AFlux, false));
    f->SetContexte(core::TRef<core::IInterface>(static_cast<IContexteSerialisation*>(this)));
    return f;
  }

  TypeEtatsBase Etats;
  const TChargementBase* Chargement = nullptr;
  Integer Modifications = 0;
  core::TRef<ITransactionBase> TransactionCourante;
  std::unique_ptr<TNetXiMonoFichierDirect<TypeMatiere>, core::TLibereur> NetMatieres;
  std::unique_ptr<TNetXiMonoFichierDirect<TypeNote>, core::TLibereur> NetNotes;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IInfosNetBase, ISessionDeTravail, IContexteSerialisation, INetBaseDonnees>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  TBaseEssai& FBase;
  std::map<String, TCustomNetDonnee*> FAutres;
};

// The tables' contents and ident counters, for comparison.
inline std::vector<String> Image(TBaseEssai& ABase) {
  std::vector<String> r;
  for (Cardinal n : ABase.Matieres->NumerosArticles()) {
    const auto m = ABase.Matieres->Get(n);
    const std::string t = std::to_string(n) + ":" + std::to_string(m.Ident) + ":" + std::to_string(m.Coefficient);
    r.push_back(String(t.begin(), t.end()) + m.Libelle);
  }
  for (Cardinal n : ABase.Notes->NumerosArticles()) {
    const auto m = ABase.Notes->Get(n);
    const std::string t = std::to_string(n) + ":" + std::to_string(m.Ident) + ":" + std::to_string(m.Valeur);
    r.push_back(String(t.begin(), t.end()) + m.Commentaire);
  }
  const std::string c = std::to_string(ABase.Matieres->CompteurIdent()) + "/" + std::to_string(ABase.Notes->CompteurIdent());
  r.push_back(String(c.begin(), c.end()));
  return r;
}

inline std::vector<uint8_t> Octets(core::TBinaryFormatter& AFormateur) {
  return static_cast<core::TMemoryStream*>(AFormateur.Stream())->Donnees();
}

}  // namespace objectdb::essai
