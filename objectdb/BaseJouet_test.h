#pragma once
// A toy single-file school base for the tests of the base files: three
// tables of integers ("Eleves", "Classes", "Notes") whose records live in an
// in-memory store outside the persisted items (as the in-memory tables do),
// a parameter block holding one string, and a command ("MJ") that appends
// a value to a table. Signature 0x0B50, version 12.0.0.0.
#include <map>
#include <memory>
#include <vector>

#include "core/FormateurBinaire.h"
#include "objectdb/NetBaseTrans.h"

namespace objectdb::jouet {

using core::Integer;
using core::String;

// What the in-memory base would hold.
struct TMemoire {
  std::map<String, std::vector<Integer>> Tables;
  String Parametre = u"param";
  std::map<String, int> ArticlesInitiauxCrees, ArticlesInitiauxCherches, EntreesEtat;
  static TMemoire& Instance() {
    static TMemoire m;
    return m;
  }
  static void Reinitialiser() { Instance() = TMemoire{}; }
};

class TGestionnaireInitiauxJouet : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireInitiauxJouet(String ANom) : FNom(std::move(ANom)) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    ++(AChercherSeulement ? TMemoire::Instance().ArticlesInitiauxCherches : TMemoire::Instance().ArticlesInitiauxCrees)[FNom];
  }
  String FNom;
};

// What a toy table keeps of itself across a copy of its base.
class TInfoTableJouet : public TInfoCustomNetTable {
 public:
  Integer Marque = 0;
};

// Content: Int32 count, then the values.
class TTableJouet : public TCustomNetTable {
  QUORVEL_CLASSE(TTableJouet, TCustomNetTable)

 public:
  TTableJouet(core::IInterface* ABase, const String& ANom) : TCustomNetTable(ABase, ANom, 10) {
    FGestionnaireArticlesInitiaux = core::CreerRef<TGestionnaireInitiauxJouet>(ANom);
  }
  std::vector<Integer>& Valeurs() { return TMemoire::Instance().Tables[NomDonnee()]; }

  TRef<core::ISerialisateurParametre> CreerSerialisateur(const TypeInfosArticle&) override { return {}; }
  Integer GetNombreArticles() override { return static_cast<Integer>(Valeurs().size()); }
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre*, void*, TypeNetCommande) override { return {}; }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle_(const void*, core::TConteneurParametre*, TypeNetCommande, Cardinal) override {
    return {};
  }
  void NotifierEntreeEtatBase(TypeEtatBase) override { ++TMemoire::Instance().EntreesEtat[NomDonnee()]; }
  [[nodiscard]] TRef<core::IErreur> OuvrirTable() override { return {}; }
  [[nodiscard]] TRef<core::IErreur> FermerTable() override { return {}; }
  void LireEntete(core::IFormatter*, TRef<core::IErreur>&) override {}
  void EcrireEntete(core::IFormatter*, TRef<core::IErreur>&) override {}
  void LireContenu(core::IFormatter* F, TRef<core::IErreur>&) override {
    Integer n = 0;
    F->ReadInteger(n);
    if (n < 0 || n > F->GetStream()->Restant() / 4) throw core::EReadError();
    Valeurs().assign(static_cast<size_t>(n), 0);
    for (auto& v : Valeurs()) F->ReadInteger(v);
  }
  void EcrireContenu(core::IFormatter* F, TRef<core::IErreur>&) override {
    F->WriteInteger(static_cast<Integer>(Valeurs().size()));
    for (Integer v : Valeurs()) F->WriteInteger(v);
  }
  [[nodiscard]] TRef<core::IErreur> TraiterCommandeModification(TCommandeModification* ACommande) override;

  // Kept by the table object, not by the store: lost on redeclaration unless carried.
  Integer FMarque = 0;
  std::unique_ptr<TInfoCustomNetTable, core::TLibereur> CreerInfo() override {
    return std::unique_ptr<TInfoCustomNetTable, core::TLibereur>(core::Creer<TInfoTableJouet>());
  }
  void SauverInfo(TInfoCustomNetTable& AInfo) override { static_cast<TInfoTableJouet&>(AInfo).Marque = FMarque; }
  void RestaurerInfo(const TInfoCustomNetTable& AInfo) override {
    FMarque = static_cast<const TInfoTableJouet&>(AInfo).Marque;
  }
};

// Appends FValeur to its table.
class TCommandeJouet : public TCommandeModification {
  QUORVEL_CLASSE(TCommandeJouet, TCommandeModification)

 public:
  explicit TCommandeJouet(TCustomNetDonnee* ADonnee = nullptr, Integer AValeur = 0)
      : TCommandeModification(ADonnee), FValeur(AValeur) {}
  static TRef<core::IMetaInfo> Alias() {
    return core::TSingletonMetaInfo::GetMetaInfo(core::GuidDe("{6A0F3C52-1B7E-4D98-A2C4-5E8F9B0D1C37}"), u"MJ");
  }
  static void Declarer() { DeclarerMetaInfoClasseCommande(ClasseStatique(), Alias()); }
  TRef<core::IMetaInfo> GetMetaInfoAlias() override { return Alias(); }
  Integer FValeur;

 protected:
  void EcrireCorps(core::IFormatter* F, core::TypeClasseFormatSerialisation) override { F->WriteInteger(FValeur); }
  void LireCorps(core::IFormatter* F, core::TypeClasseFormatSerialisation, bool) override {
    if (F->ReadInteger(FValeur) < 0) throw core::EReadError();
  }
};

[[nodiscard]] inline TRef<core::IErreur> TTableJouet::TraiterCommandeModification(TCommandeModification* ACommande) {
  if (auto* c = dynamic_cast<TCommandeJouet*>(ACommande)) Valeurs().push_back(c->FValeur);
  return {};
}

class TListeJouet : public TListeNetFormatterClass {
 protected:
  void InitialiserFormatters() override {
    FNetFormatterEcriture = ClasseNetFormatter<TNetFormatterBaseVelmare>();
    FNetFormattersClassLecture = {ClasseNetFormatter<TNetFormatterBaseBrisquet>(),
                                  ClasseNetFormatter<TNetFormatterBaseVelmare>()};
  }
};

// The parameter block: one string.
class TControleJouet : public TNetControleBase {
 public:
  explicit TControleJouet(TNetBase* ABase) : TNetControleBase(ABase, u".vlq") {}
  [[nodiscard]] TRef<core::IErreur> LireParametres(core::IFormatter* F) override {
    F->ReadString(TMemoire::Instance().Parametre);
    return {};
  }
  [[nodiscard]] TRef<core::IErreur> EcrireParametres(core::IFormatter* F) override {
    F->WriteString(TMemoire::Instance().Parametre);
    return {};
  }
};

inline core::TypeVersion VersionJouet(core::Cardinal AVersion = 12) {
  core::TypeVersion v(AVersion);
  v.NomApplication = u"Jouet";
  return v;
}

class TBaseJouet : public TNetBaseMonoFichier {
 public:
  explicit TBaseJouet(bool ANotesAPart = false, core::Cardinal AVersionEcriture = 12)
      : TNetBaseMonoFichier(+[](TNetBase* B) { return std::unique_ptr<TNetControleBase>(new TControleJouet(B)); },
                            core::CreerRef<TListeJouet>()),
        FNotesAPart(ANotesAPart) {
    TCommandeJouet::Declarer();
    SetVersionEcriture(VersionJouet(AVersionEcriture));
  }
  TTableJouet* Table(const String& ANom) { return dynamic_cast<TTableJouet*>(GetNetDonneeDuNom(ANom)); }
  PCommande Commande(const String& ATable, Integer AValeur) {
    return PCommande(core::Creer<TCommandeJouet>(Table(ATable), AValeur));
  }

 protected:
  std::unique_ptr<TNetBase> NouvelleInstance() override {
    return std::make_unique<TBaseJouet>(FNotesAPart, GetVersionEcriture().NoVersion);
  }
  void DeclarerNetDonnees() override {
    for (const char16_t* nom : {u"Eleves", u"Classes", u"Notes"}) {
      std::unique_ptr<TCustomNetDonnee, core::TLibereur> t(core::Creer<TTableJouet>(this, nom));
      // Before version 12 the notes had a file of their own.
      if ((FNotesAPart || GetVersion().NoVersion < 12) && String(nom) == u"Notes")
        RangerNetDonnee(u".not", std::move(t));
      else
        AjouterNetDonneeMF(std::move(t));
    }
  }
  bool FNotesAPart;
};

}  // namespace objectdb::jouet
