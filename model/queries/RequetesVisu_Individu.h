#pragma once
// What every person's display object shares: the name layouts, the
// interface through which a message recipient of any table is named, and the
// pick lists that display objects fill.
//
// The staff, teacher, guardian and inspector objects lay names out with
// StrNomEtPrenomDePersonne; students have their own layout (no civility,
// texts kept as they are, a first given name of their own).
#include <vector>

#include "core/ChaineCourte.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"
#include "model/queries/RequetesVisu_Civilite.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using core::String;
using core::StringView;

enum class TypeModeNomEtPrenom : core::Byte {
  MNP_Nom,
  MNP_Civ_Nom,
  MNP_Prenom,
  MNP_Nom_Prenom,
  MNP_Civ_Nom_Prenom,
  MNP_Nom_IPrenom,
  MNP_Civ_Nom_IPrenom,
  MNP_INom_IPrenom,
  MNP_IPrenom_Nom,
  MNP_Civ_IPrenom_Nom,
  MNP_Prenom_Nom,
  MNP_Civ_Prenom_Nom,
  MNP_1er_Prenom,
  MNP_2eme_Prenom,
  MNP_3eme_Prenom,
  MNP_Prenoms,
  MNP_Nom_Prenoms,
  MNP_Civ_Nom_Prenoms
};

// A person that can receive a message, whatever its table. Both answer the
// empty text for a person that does not exist.
struct IRequetesVisuIndividuMessage : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}");
  virtual String StrCivilite(Cardinal ANumero) = 0;
  virtual String StrNomEtPrenom(Cardinal ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) = 0;
};

// A pick list: texts with the article number each one stands for; display
// objects only append to it.
struct TypeTexteEtNumero {
  String Texte;
  Cardinal Numero = 0;
  friend bool operator==(const TypeTexteEtNumero&, const TypeTexteEtNumero&) = default;
};
using TListeTextesEtNumeros = std::vector<TypeTexteEtNumero>;

// The first character in upper case (locale-aware); empty for an empty text.
String Initiale(StringView ATexte);

// A staff member's, teacher's, guardian's or inspector's name in a layout:
// ANom the surname, APrenom the first-name field whole (never split),
// ACivilite the civility already trimmed (empty when none). Trimmed at both
// ends; empty for the second and third first names and for an unknown mode.
String StrNomEtPrenomDePersonne(StringView ANom, StringView APrenom, StringView ACivilite,
                                TypeModeNomEtPrenom AMode);
// The modes that begin with the civility.
bool ModeAvecCivilite(TypeModeNomEtPrenom AMode);

// The display object of one person table (staff, teachers, guardians,
// inspectors): APrenom is the row's first-name field. Holds the table and
// the civilities' display object, owns neither. Answers the recipient
// interface, counted by reference but owned by the base, which it never
// outlives.
template <class TTable, auto APrenom>
class TRequetesVisuIndividu : public objectdb::TRequetesXi, public virtual IRequetesVisuIndividuMessage {
 public:
  using TypeLigne = typename TTable::TypeArticle;

  TRequetesVisuIndividu(TTable* ATable, TRequetesVisuCivilite* ARequetesVisuCivilite)
      : FTable(ATable), FRequetesVisuCivilite(ARequetesVisuCivilite) {}

  String StrCivilite(Cardinal ANumero) override {
    const TypeLigne* r = FTable->Lire(ANumero);
    return r ? StrCivilite(*r) : String();
  }
  String StrCivilite(const TypeLigne& ALigne) const { return FRequetesVisuCivilite->StrNom(ALigne.NumeroCivilite); }
  String StrNomEtPrenom(Cardinal ANumero, TypeModeNomEtPrenom AMode) override {
    const TypeLigne* r = FTable->Lire(ANumero);
    return r ? StrNomEtPrenom(*r, AMode) : String();
  }
  String StrNomEtPrenom(const TypeLigne& ALigne, TypeModeNomEtPrenom AMode) const {
    const String civilite = ModeAvecCivilite(AMode) ? StrCivilite(ALigne) : String();
    return StrNomEtPrenomDePersonne(Vue(ALigne.Nom), Vue(ALigne.*APrenom), civilite, AMode);
  }

 protected:
  // Every row in the index's order, named in MNP_Civ_Nom_Prenom.
  template <class TIndexTable>
  void AjouterSelonIndex(TIndexTable& AIndex, TListeTextesEtNumeros& AListe) const {
    auto it = AIndex.FromStart();
    while (it.Next())
      AListe.push_back({StrNomEtPrenom(it.FArticle->FContenu, TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom),
                        it.FSearch.FNumero});
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IRequetesVisuIndividuMessage>(this, AIID, AObjet) ||
           objectdb::TRequetesXi::GetInterfacePropre(AIID, AObjet);
  }
  static StringView Vue(const String& ATexte) { return ATexte; }
  template <int N>
  static StringView Vue(const core::_TYPE_CHAINE_COURTE<N>& ATexte) {
    return ATexte.VueSansControle();
  }

  TTable* FTable;                               // not owned
  TRequetesVisuCivilite* FRequetesVisuCivilite;  // not owned
};

}  // namespace model::queries
