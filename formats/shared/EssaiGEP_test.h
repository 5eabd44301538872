#pragma once
// The assembled in-memory shared base and a single-file stored base over it
// whose twelve national-import staging tables are registered through their
// layout selection (and the translator of old establishment idents where
// the instanciators register it), for the tests and the fuzz target.
#include <memory>

#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetTableQdr_GEP.h"
#include "model/queries/BaseXiQdr.h"

namespace formats::shared::essai {

using P = TypeProduitQuorvel;
using core::TypeVersion;

class TBaseGEP : public model::queries::TBaseXiQdr {
 public:
  TBaseGEP() : TBaseXiQdr(0) { Construire(); }
  // A row with its ident, as a load would leave it.
  template <class T, class R>
  static Cardinal Ligne(T* ATable, R ALigne) {
    if (ALigne.Ident > ATable->CompteurIdent()) ATable->SetCompteurIdent(ALigne.Ident);
    return ATable->CreerArticle_Untyped(&ALigne);
  }
};

class TNetBaseGEP : public objectdb::TNetBaseMonoFichier {
 public:
  explicit TNetBaseGEP(TBaseGEP& ABaseXi, bool AAvecTranslateur = true)
      : objectdb::TNetBaseMonoFichier(
            +[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
            core::CreerRef<TListeFormatsEssai>()),
        FAvecTranslateur(AAvecTranslateur) {
    SetVersionEcriture(TypeVersion(12, 0, 0, 17));
    SetBaseXi(&ABaseXi);
  }
  ~TNetBaseGEP() override { SetBaseXi(nullptr); }
  void Ouvrir(P AProduit, const TypeVersion& AVersion) {
    DeclarerVersionLue(AProduit, AVersion);
  }
  template <class T>
  T* Table(const String& ANom) {
    return dynamic_cast<T*>(GetNetDonneeDuNom(ANom));
  }
  static constexpr const char16_t* kNoms[] = {
      u"ALTERNANCEGEP", u"CONSTANTEGEP", u"DISCIPLINEGEP", u"MEFSTAT4GEP", u"MEFGEP",      u"MODALITEGEP",
      u"SALLEGEP",      u"GROUPEGEP",    u"PROFESSEURGEP", u"MATIEREGEP",  u"DIVISIONGEP", u"RELATIONMATIEREMATIEREGEP"};

 protected:
  void DeclarerNetDonnees() override {
    const P p = GetProduitLu();
    const TypeVersion v = GetVersion();
    using model::queries::TBaseXiQdr;
    const auto enregistrer = [&](TypeClasseNetXi c, std::type_index t, const char16_t* nom, bool etablissement) {
      objectdb::TNetXi* net = EnregistrerNetXi(*this, c, t, nom, GetSuffixe(), TypeVersion());
      if (etablissement && FAvecTranslateur) AssurerTranslateurEtablissementsZKT(net);
    };
    namespace ms = model::shared;
    enregistrer(ClasseNetAlternanceGEP(p, v), typeid(ms::TXiAlternanceGEP), u"ALTERNANCEGEP", false);
    enregistrer(ClasseNetConstanteGEP(p, v), typeid(ms::TXiConstanteGEP), u"CONSTANTEGEP", false);
    enregistrer(ClasseNetDisciplineGEP(p, v), typeid(ms::TXiDisciplineGEP), u"DISCIPLINEGEP", false);
    enregistrer(ClasseNetMEFStat4GEP(p, v), typeid(ms::TXiMEFStat4GEP), u"MEFSTAT4GEP", false);
    enregistrer(ClasseNetMEFGEP(p, v), typeid(ms::TXiMEFGEP), u"MEFGEP", false);
    enregistrer(ClasseNetModaliteGEP(p, v), typeid(ms::TXiModaliteGEP), u"MODALITEGEP", false);
    enregistrer(ClasseNetSalleGEP(p, v), typeid(ms::TXiSalleGEP), u"SALLEGEP", false);
    enregistrer(ClasseNetGroupeGEP(p, v), typeid(ms::TXiGroupeGEP), u"GROUPEGEP", true);
    enregistrer(ClasseNetProfesseurGEP(p, v), typeid(ms::TXiProfesseurGEP), u"PROFESSEURGEP", true);
    enregistrer(ClasseNetMatiereGEP(p, v), typeid(ms::TXiMatiereGEP), u"MATIEREGEP", true);
    enregistrer(ClasseNetDivisionGEP(p, v), typeid(ms::TXiDivisionGEP), u"DIVISIONGEP", true);
    enregistrer(ClasseNetRelationMatiereMatiereGEP(p, v), typeid(ms::TXiRelationMatiereMatiereGEP),
                u"RELATIONMATIEREMATIEREGEP", false);
  }

 private:
  bool FAvecTranslateur;
};

}  // namespace formats::shared::essai
